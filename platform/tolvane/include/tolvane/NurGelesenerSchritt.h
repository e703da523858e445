// A step over a project that is only read (a computation, a refresh of what another workstation
// saved): the records it queues for the save go off the store list again when it ends and are
// read anew from the file, so that a desktop that only reads has nothing to store.
#pragma once

class NurGelesenerSchritt {
public:
    // With `nurGelesen` false it does nothing.
    explicit NurGelesenerSchritt(bool nurGelesen);
    // What was queued while it lived goes off the list; its records hold what the file holds
    // again (the maps over them keep what they show: a refreshed record may compute and store
    // again, which is what this takes back). Records queued before it stay queued.
    ~NurGelesenerSchritt();
    NurGelesenerSchritt(const NurGelesenerSchritt&) = delete;
    NurGelesenerSchritt& operator=(const NurGelesenerSchritt&) = delete;

private:
    bool m_bNurGelesen;
    int m_nVorher;
};
