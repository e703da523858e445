// A save killed at each point where it touches the disk. Installed in a child process before it
// opens a database, this file layer of the storage engine passes everything on to the usual one
// and counts, once armed, every step of a save: a journal made, each write, truncation, sync and
// deletion of the database or its journal. At the chosen step the process kills itself with
// SIGKILL before the step is carried out; a test walks the steps 1, 2, ... until the save ends
// without reaching it, and checks the file each kill left.
#pragma once
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace kvtest::abbruch {

struct Stand {
    sqlite3_vfs* echt = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methoden{};
    bool scharf = false;
    int schritt = 0;
    int ziel = 0;  // the step that is not carried out (0: none)
};

inline Stand& Zustand() {
    static Stand s;
    return s;
}

struct Datei {
    sqlite3_file basis;
    sqlite3_file* echt;  // the usual layer's file, right behind this one
};

inline void Schritt() {
    Stand& s = Zustand();
    if (s.scharf && ++s.schritt == s.ziel) kill(getpid(), SIGKILL);
}

inline sqlite3_file* Echt(sqlite3_file* f) { return reinterpret_cast<Datei*>(f)->echt; }

inline int Close(sqlite3_file* f) { return Echt(f)->pMethods->xClose(Echt(f)); }
inline int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Echt(f)->pMethods->xRead(Echt(f), p, n, o); }
inline int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    Schritt();
    return Echt(f)->pMethods->xWrite(Echt(f), p, n, o);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 n) {
    Schritt();
    return Echt(f)->pMethods->xTruncate(Echt(f), n);
}
inline int Sync(sqlite3_file* f, int flags) {
    Schritt();
    return Echt(f)->pMethods->xSync(Echt(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Echt(f)->pMethods->xFileSize(Echt(f), n); }
inline int Lock(sqlite3_file* f, int l) { return Echt(f)->pMethods->xLock(Echt(f), l); }
inline int Unlock(sqlite3_file* f, int l) { return Echt(f)->pMethods->xUnlock(Echt(f), l); }
inline int CheckReservedLock(sqlite3_file* f, int* r) { return Echt(f)->pMethods->xCheckReservedLock(Echt(f), r); }
inline int FileControl(sqlite3_file* f, int op, void* a) { return Echt(f)->pMethods->xFileControl(Echt(f), op, a); }
inline int SectorSize(sqlite3_file* f) { return Echt(f)->pMethods->xSectorSize(Echt(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return Echt(f)->pMethods->xDeviceCharacteristics(Echt(f)); }
inline int ShmMap(sqlite3_file* f, int i, int n, int w, void volatile** p) { return Echt(f)->pMethods->xShmMap(Echt(f), i, n, w, p); }
inline int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Echt(f)->pMethods->xShmLock(Echt(f), o, n, fl); }
inline void ShmBarrier(sqlite3_file* f) { Echt(f)->pMethods->xShmBarrier(Echt(f)); }
inline int ShmUnmap(sqlite3_file* f, int d) { return Echt(f)->pMethods->xShmUnmap(Echt(f), d); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Echt(f)->pMethods->xFetch(Echt(f), o, n, p); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Echt(f)->pMethods->xUnfetch(Echt(f), o, p); }

inline int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    Stand& s = Zustand();
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) Schritt();
    auto* d = reinterpret_cast<Datei*>(f);
    d->echt = reinterpret_cast<sqlite3_file*>(d + 1);
    d->basis.pMethods = nullptr;
    const int rc = s.echt->xOpen(s.echt, name, d->echt, flags, outFlags);
    if (d->echt->pMethods) {
        // As many methods as the usual layer's file offers, no more.
        s.methoden.iVersion = d->echt->pMethods->iVersion;
        d->basis.pMethods = &s.methoden;
    }
    return rc;
}
inline int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Schritt();
    return Zustand().echt->xDelete(Zustand().echt, name, syncDir);
}
inline int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return Zustand().echt->xAccess(Zustand().echt, name, flags, out); }
inline int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return Zustand().echt->xFullPathname(Zustand().echt, name, n, out);
}

// Puts the layer in place as the default for this process; nothing is counted until Scharf.
inline bool Installiere() {
    Stand& s = Zustand();
    if (s.echt) return true;
    s.echt = sqlite3_vfs_find(nullptr);
    if (!s.echt) return false;
    s.vfs = *s.echt;
    s.vfs.zName = "kv-abbruchpunkte";
    s.vfs.szOsFile = static_cast<int>(sizeof(Datei)) + s.echt->szOsFile;
    s.vfs.xOpen = &Open;
    s.vfs.xDelete = &Delete;
    s.vfs.xAccess = &Access;
    s.vfs.xFullPathname = &FullPathname;
    sqlite3_io_methods& m = s.methoden;
    m.xClose = &Close;
    m.xRead = &Read;
    m.xWrite = &Write;
    m.xTruncate = &Truncate;
    m.xSync = &Sync;
    m.xFileSize = &FileSize;
    m.xLock = &Lock;
    m.xUnlock = &Unlock;
    m.xCheckReservedLock = &CheckReservedLock;
    m.xFileControl = &FileControl;
    m.xSectorSize = &SectorSize;
    m.xDeviceCharacteristics = &DeviceCharacteristics;
    m.xShmMap = &ShmMap;
    m.xShmLock = &ShmLock;
    m.xShmBarrier = &ShmBarrier;
    m.xShmUnmap = &ShmUnmap;
    m.xFetch = &Fetch;
    m.xUnfetch = &Unfetch;
    return sqlite3_vfs_register(&s.vfs, 1) == SQLITE_OK;
}

// From now on the steps count; the step `ziel` kills the process (0: none, only counted).
inline void Scharf(int ziel) {
    Stand& s = Zustand();
    s.schritt = 0;
    s.ziel = ziel;
    s.scharf = true;
}

inline int Schritte() { return Zustand().schritt; }

}  // namespace kvtest::abbruch
