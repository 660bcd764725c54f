#pragma once
// The proof that the trial program's engine works where it tries a file:
// when the engine refuses a year in words that name no cause outside the
// file, the trial program makes a small database of its own, as every
// year is made (pages of 8192 bytes, texts in Windows-1250 with tables,
// keys, indices, blobs and a generator), in this process, with the same
// lock folder and memory bound, and tries it by the same steps
// (DatabaseTrialSteps.h). Where it reads well, the engine works and the
// year is damaged; where it does not, the installation is broken (a
// character set or a module of the engine missing) and no year is told
// damaged for it.
//
//   const TEngineProof proof = ProveEngineWorks(workFolder, login);
//   if (!proof.Works) ... proof.EngineText

#include "db/ConnectionLogin.h"

#include <QString>

struct TEngineProof {
    bool Works = false;
    QString EngineText; // why not, the engine's words
};

// Makes the database in folder (a file of its own name there) and tries
// it; the file is removed again.
TEngineProof ProveEngineWorks(const QString &folder, const TConnectionLogin &login);
