// The module's print registrations, the information lines it adds to a report and the two
// functions of the fee proposal's printout.
#include <gtest/gtest.h>

#include <algorithm>

#include "ListenFixture.h"
#include "QuemListenKopf.h"
#include "Tabellentest.h"
#include "kavrel/SteuerModul.h"
#include "repalt/ListInfoSource.h"
#include "repalt/Repalt.h"

namespace {

// A report that prints nothing: only its header lines are looked at.
class LeererReport : public ToReport {
public:
    // Built without any target to print on; the tests below use only the header and the list
    // title.
    LeererReport() : ToReport(nullptr, nullptr, 0) {}
    int PgPaint() override { return 0; }
};

// Exactly one match is asked for, so a line added twice fails just as a missing one does.
bool Hat(const ToReport& r, const std::string& zeile) {
    const auto& a = r.GetKopf().m_Angaben;
    return std::count(a.begin(), a.end(), zeile) == 1;
}

// The position in the handler is part of the expectation: entry i must be pair i of the table, so
// a new or moved registration needs the same change here.
TEST_F(ListenTest, PrintRegistrationsInOrder) {
    const CTFormularHandler* h = m_pApp->GetFormularHandler();
    ASSERT_NE(h, nullptr);
    const char* const erwartet[][2] = {{"CQuemSt1Document", "CQuemSt1FormView"},
                                       {"CQuemErwerberDocument", "CQuemErwerberFormView"},
                                       {"CQuemP13ADocument", "CQuemP13AFormView"},
                                       {"CQuemP13A2009Document", "CQuemP13A2009FormView"},
                                       {"CQuemP13A2016Document", "CQuemP13A2016FormView"},
                                       {"CQuemP13C2009Document", "CQuemP13C2009FormView"},
                                       {"CQuemP13_1_2009Document", "CQuemP13_1_2009FormView"}};
    // Fatal on purpose: with fewer entries the loop would ask GetAt for an index that does not
    // exist.
    ASSERT_EQ(h->GetCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const FormularPrintInfo* f = h->GetAt(i);
        EXPECT_EQ(f->m_DocClass, erwartet[i][0]);
        EXPECT_EQ(f->m_ViewClass, erwartet[i][1]);
        EXPECT_EQ(f->m_FrameClass, "CTMDIChildWnd");
        // The four numbers are compared as one vector, so a failure prints all of them together.
        EXPECT_EQ(std::vector<int>({f->m_n1, f->m_n2, f->m_n3, f->m_n4}), std::vector<int>({1, 0, 0, 0}));
        EXPECT_TRUE(f->m_FormParams.empty());
    }
}

struct ZusatzInfoFall {
    const char* name;
    const char* alternative;
    // Empty when the header names no alternative; then no "Alternative: " line is put into it
    // beforehand.
    const char* kopfAlternative;  // the label the header shows already
    PtDate datum;
    int nummer;
    // Empty means that the header must not grow at all.
    std::vector<std::string> zeilen;  // the lines added
};

// Needs no module object: a case works only on a report and a ListInfoSource filled by hand.
class ZusatzInfos : public ::testing::TestWithParam<ZusatzInfoFall> {};

KV_TEST_P(ZusatzInfos, AddsWhatTheReportDoesNotShow) {
    const ZusatzInfoFall& f = GetParam();
    LeererReport r;
    trListKopfFussInfo kopf;
    kopf.m_Alternative = f.kopfAlternative;
    // The label is entered both as the field and as a finished header line, the state of a header
    // that already shows its alternative. For "SchonImKopf" a second "Alternative: Variante A"
    // would then make the count one too high.
    if (*f.kopfAlternative) kopf.m_Angaben.push_back(std::string("Alternative: ") + f.kopfAlternative);
    ASSERT_NE(r.Init("Liste", 0, 0, 0, 0, 0, 0, &kopf, 0), -1) << (r.GetFehler().empty() ? "" : r.GetFehler().front());
    ListInfoSource q;
    q.m_Titel = "Aktien";
    q.m_Alternative = f.alternative;
    q.m_Datum1 = f.datum;
    q.m_nNummer = f.nummer;
    // Counted after Init, so lines the header brought along are not taken for added ones.
    const size_t vorher = r.GetKopf().m_Angaben.size();
    EXPECT_EQ(AddListZusatzInfos(&r, q), 0);
    // The count and the search below work together: "DatumUndJahr" must grow by 2 and hold both
    // lines once each, which leaves no room for an unexpected third line.
    EXPECT_EQ(r.GetKopf().m_Angaben.size(), vorher + f.zeilen.size());
    for (const std::string& z : f.zeilen) EXPECT_TRUE(Hat(r, z)) << z;
    EXPECT_EQ(r.GetListTitel(), "Aktien");
    // Without a report the function answers -1 instead of touching the header.
    EXPECT_EQ(AddListZusatzInfos(nullptr, q), -1);
}

KV_INSTANTIATE_TEST_SUITE_P(Faelle, ZusatzInfos,
                            kvtest::Values(ZusatzInfoFall{"Standard", "Standard", "", PtDate(), 0, {}},
                                           ZusatzInfoFall{"Variante", "Variante A", "", PtDate(), 0, {"Alternative: Variante A"}},
                                           ZusatzInfoFall{"SchonImKopf", "Variante A", "Variante A", PtDate(), 0, {}},
                                           ZusatzInfoFall{
                                               "DatumUndJahr", "", "", PtDate(2024, 3, 15), 2024, {"Stand: 15.03.2024", "Jahr: 2024"}}),
                            [](const auto& i) { return std::string(i.param.name); });

// The fee proposal: its header always titled "Erbschaftsteuer"; the information lines of the
// current module object.
TEST_F(ListenTest, FeeProposalFunctions) {
    // Both pointers start as null and are filled through the call's reference parameters, so the
    // checks below show that the module really set them.
    int (*kopf)(trListKopfFussInfo&) = nullptr;
    void (*infos)(ToReport*, const std::string&) = nullptr;
    m_pApp->GetFuncGebuehrenvorschlag(kopf, infos);
    // The header function is checked by its address and is not called here.
    ASSERT_EQ(kopf, &FillKopfFussGebuehrenvorschlag);
    ASSERT_NE(infos, nullptr);
    infos(nullptr, "Gebührenvorschlag");  // no report: nothing happens

    LeererReport r;
    // Goes through the module object, which supplies the values itself; the text passed in must
    // come back as the list title.
    m_pApp->AddListInfos(&r, "Gebührenvorschlag");
    EXPECT_EQ(r.GetListTitel(), "Gebührenvorschlag");
    // The current alternative is the default one: no line names it.
    for (const std::string& a : r.GetKopf().m_Angaben) EXPECT_EQ(a.find("Alternative"), std::string::npos) << a;
}

}  // namespace
