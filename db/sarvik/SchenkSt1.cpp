// Main return record of a gift: the creditable foreign tax summed from its records.
#include "SchenkSt1.h"

KV_DEFINE_RECORD(SchenkSt1, 1, SchenkSt1_LAYOUT)

int SchenkSt1::CalcAnrechenbareAuslSchenkSt() {
    // The total is only set from a complete walk: a record that cannot be read is no 0.
    double summe = 0;
    const int rc = m_objSetAuslaendischeSteuer.ForEach([&](AuslaendischeERBSNKSt& a) { summe += a.m_Steuer; });
    if (rc != 0) return rc;
    m_AnrechenbareAuslSteuer = summe;
    return 0;
}
