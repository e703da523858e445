// The one rule for the journal beside a database file, for every program that opens one (the
// desktop program, the calculation job, for reading and for writing): a save keeps its journal
// there until it is complete, so a journal that holds a save (as the storage engine decides: its
// first byte set, see Journal.cpp) with nobody saving is a save that was interrupted, and the last
// saved state can only be read once it is played back, which needs a user who may write the file.
// A journal that holds no save (killed before the engine synced it, a remnant, zeros) is left
// alone: the file beside it is whole.
#pragma once
#include <string>

#include "benvar/Status.h"

struct OdbJournal {
    enum Stand {
        kKeines,           // no journal, or one that holds no save: nothing to do
        kSchreiberAmWerk,  // another process saves right now; the storage waits for it
        kLiegengeblieben,  // left by an interrupted save: it must be played back first
        kKeineDatei,       // something else lies under the journal's name (a pipe, a folder, a link)
    };
    Stand stand = kKeines;
    std::string datei;    // the database file, links resolved (the journal lies beside the real file)
    std::string journal;  // the journal's path
    std::string was;      // kKeineDatei: what lies there ("eine Pipe", ...)
};

// How the journal of the database at `path` stands; only looks, opens nothing that could block.
OdbJournal OdbPruefeJournal(const std::string& path);

// Empty when this user may play the journal back; otherwise why not, in German.
std::string OdbJournalHindernis(const OdbJournal& j);

// Ok when the database at `path` can be opened as the journal stands (a journal left over is
// played back when `zurueckspielen` and this user may); otherwise the German reason, naming the
// database as `genannt` (the path the user gave). Called by the storage before every open.
benvar::Status OdbBereiteJournalVor(const std::string& path, const std::string& genannt, bool zurueckspielen);
