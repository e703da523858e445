// The information lines of a tax module for a report.
#include "repalt/ListInfoSource.h"

#include "dervint/StrmFmt.h"
#include "repalt/Repalt.h"

// Fills a report's title and information lines from a module's values; a title already set is
// kept, and a null report gives -1.
int AddListZusatzInfos(ToReport* report, const ListInfoSource& quelle) {
    if (!report) return -1;
    if (report->GetListTitel().empty() && !quelle.m_Titel.IsEmpty()) report->SetListTitel(quelle.m_Titel.Str());
    const std::string alt = quelle.m_Alternative.Str();
    if (!alt.empty() && alt != "Standard" && report->GetKopf().m_Alternative.empty()) report->AddAngabe("Alternative: " + alt);
    // Each date that is set gets its own line, m_Datum1 first.
    for (const PtDate* d : {&quelle.m_Datum1, &quelle.m_Datum2})
        if (!d->IsEmpty()) report->AddAngabe("Stand: " + StrmFmt(*d, 0));
    // 0 means no year; 2009 gives "Jahr: 2009".
    if (quelle.m_nNummer != 0) report->AddAngabe("Jahr: " + std::to_string(quelle.m_nNummer));
    return 0;
}
