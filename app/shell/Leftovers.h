#pragma once
// The files that interrupted work leaves in the installation: the working
// copies of upgrades, the temporary files of restores and backups, and
// replaced program files. Start-up deletes them, but only in the instance
// that holds the installation's lock: while another instance runs, such a
// file may be its backup or upgrade in progress. Only the running user's
// are deleted: another user's files stay, also in an installation that
// several users share.

#include "core/state/Installation.h"
#include "platform/instance/SingleInstance.h"

// Deletes the leftovers of the installation when lock is held; otherwise
// (no lock, or one not held) deletes nothing and returns false.
bool DeleteLeftovers(const TInstallation &installation, const TSingleInstance *lock);
