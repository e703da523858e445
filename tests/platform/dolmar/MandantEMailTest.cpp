// The e-mail addresses of a client: kept over a new session, each address once, another client's
// not listed; a database that cannot be written keeps what it had and says so.
#include "DolmarTestDb.h"
#include "dolmar/Mandant.h"
#include "dolmar/MandantEMail.h"

namespace {

using dolmar::EMailEintrag;

class MandantEMailTest : public DolmarTestDb {
protected:
    // A failed query is recorded as a non-fatal failure, so the caller still gets the list and its
    // own comparison runs as well.
    std::vector<EMailEintrag> Lies(Mandant* m) {
        std::vector<EMailEintrag> l;
        EXPECT_TRUE(dolmar::QueryEMail(m, l).ok());
        return l;
    }
};

TEST_F(MandantEMailTest, KeptOncePerClientOverANewSession) {
    Mandant* a = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    Mandant* b = dolmar::CreateMandant(m_Projekt.get(), 4712, "Andere", 0);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(dolmar::SpeichereEMail(a, {"Büro", "buero@beispiel.de"}).ok());
    ASSERT_TRUE(dolmar::SpeichereEMail(a, {"privat", "privat@beispiel.de"}).ok());
    // Same address under another name: the call succeeds but adds nothing, and the first name
    // stays, so three saves leave two entries.
    ASSERT_TRUE(dolmar::SpeichereEMail(a, {"noch einmal", "buero@beispiel.de"}).ok());
    ASSERT_TRUE(dolmar::SpeichereEMail(b, {"", "andere@beispiel.de"}).ok());
    // The OID outlives the session; the pointer is not used again after the reopen.
    const PtOid aOid = a->GetOid();
    Reopen();
    auto* a2 = dolmar::Fetch<Mandant>(m_Projekt.get(), aOid);
    ASSERT_NE(a2, nullptr);
    // Comparing vectors checks the order too: entries come back as they were saved, without the
    // one of client 4712.
    EXPECT_EQ(Lies(a2), (std::vector<EMailEintrag>{{"Büro", "buero@beispiel.de"}, {"privat", "privat@beispiel.de"}}));
    std::vector<EMailEintrag> ohne;
    // No client is an error, not an empty list.
    EXPECT_FALSE(dolmar::QueryEMail(nullptr, ohne).ok());
    dolmar::Release(a2);
}

TEST_F(MandantEMailTest, AReadOnlyDatabaseKeepsWhatItHad) {
    Mandant* a = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(dolmar::SpeichereEMail(a, {"Büro", "buero@beispiel.de"}).ok());
    const PtOid aOid = a->GetOid();
    // Both global registrations are cleared while the old PtBase still exists; the assignment to
    // m_Projekt below destroys it.
    GetDolmarTools()->SetStammbase(nullptr);
    GetGlobalStoreList()->Clear();
    m_Projekt = std::make_unique<PtBase>();
    ASSERT_TRUE(m_Projekt->Open(m_ProjektPath, PtBase::kOpenExisting, true).ok());
    auto* a2 = dolmar::Fetch<Mandant>(m_Projekt.get(), aOid);
    ASSERT_NE(a2, nullptr);
    EXPECT_FALSE(dolmar::SpeichereEMail(a2, {"neu", "neu@beispiel.de"}).ok());
    // Read through the same object that refused the save, so the new entry must not linger in
    // memory either.
    EXPECT_EQ(Lies(a2), (std::vector<EMailEintrag>{{"Büro", "buero@beispiel.de"}}));
    dolmar::Release(a2);
}

}  // namespace
