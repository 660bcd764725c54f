#pragma once
// The four kinds of the owners report ("Zoznam vlastníkov", "Prezenčná
// listina", "Prevzatie predpisu mesačných záloh", "Prevzatie
// vyúčtovania"): each is its seven settings Owner1_… to Owner4_… of the
// database (title, introductory text, closing text, signature column).

#include <QString>

inline constexpr int KOwnersReportKinds = 4;
inline constexpr int KOwnersReportTitleLimit = 40;
inline constexpr int KOwnersReportCommentLimit = 1000;

struct TOwnersReportKind {
    QString Title;                    // "Názov zostavy", up to 40
    bool InitCommentVisible = false;  // "Úvodný text"
    QString InitComment;              // up to 1000
    bool InitCommOnEveryPage = false; // "Opakovať na každej strane"
    bool FinalCommentVisible = false; // "Záverečný text"
    QString FinalComment;             // up to 1000
    bool SignatureVisible = false;    // "Miesto pre podpis vlastníka"
};

// The settings of kind 1 to 4 as the open database holds them.
TOwnersReportKind OwnersReportKind(int kind);
// Stores the settings of kind 1 to 4 in the program-wide values and in the
// database's settings table (Owner<kind>_Title and the others).
void StoreOwnersReportKind(int kind, const TOwnersReportKind &settings);
