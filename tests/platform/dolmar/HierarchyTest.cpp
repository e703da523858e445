// Find and create of the client hierarchy: client, client year, project of kind 19, project
// year, control data and the alternative "Standard"; a second activation finds them again.
#include "DolmarTestDb.h"

namespace {

struct Struktur {
    Mandant* mandant = nullptr;
    MandantVj* vj = nullptr;
    MandantenProjekt* projekt = nullptr;
    MandantenProjektVj* pvj = nullptr;
    ProjektVj* steuerung = nullptr;
    StSteuerErklaerungsAlternative* alt = nullptr;
    bool steuerungNeu = false;
    int rc[5] = {0, 0, 0, 0, 0};

    void Init(PtBase* stamm, int create) {
        rc[0] = dolmar::FindOrCreateMandantVj(mandant, 0, create, vj);
        rc[1] = dolmar::FindOrCreateProjekt(mandant, 19, create, projekt);
        rc[2] = dolmar::FindOrCreateProjektVj(projekt, vj, 0, create, pvj);
        rc[3] = dolmar::FindOrCreateProjektVjSteuerung(stamm, 19, 0, create, steuerung, steuerungNeu);
        rc[4] = dolmar::FindOrCreateAlternative(pvj, "Standard", create, alt);
    }
    // The project save writes the alternative (its record's store).
    static void Speichern(StSteuerErklaerungsAlternative* a) { ASSERT_TRUE(a && a->GetBase()->Commit({a}).ok()); }
    void Release() {
        for (PtObject* o : std::initializer_list<PtObject*>{vj, projekt, steuerung, mandant}) {
            PtUnlockObject(o, kRead);
            dolmar::Release(o);
        }
        PtUnlockObject(pvj, kWrite);
        dolmar::Release(pvj);
        dolmar::Release(alt);
    }
};

TEST_F(DolmarTestDb, FirstActivationCreatesEveryLevelAndTheSecondFindsThem) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 4711, "Muster", 0);
    ASSERT_NE(m, nullptr);
    // A client without any year: without create nothing is found and nothing is made.
    MandantVj* none = nullptr;
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(m, 0, 0, none), -1);
    EXPECT_EQ(m->GetMandantVjSet().GetNum(), 0);

    Struktur s;
    s.mandant = m;
    s.Init(m_Stamm.get(), 1);
    for (int rc : s.rc) EXPECT_EQ(rc, 0);
    ASSERT_TRUE(s.vj && s.projekt && s.pvj && s.steuerung && s.alt);
    EXPECT_TRUE(s.steuerungNeu);
    EXPECT_EQ(s.vj->Getm_Vj(), 0);
    EXPECT_EQ(s.projekt->Getm_Projekt(), 19);
    EXPECT_EQ(s.pvj->Getm_Projekt(), "19");
    EXPECT_EQ(s.pvj->GetMandantVjOid(), s.vj->GetOid());
    EXPECT_EQ(s.pvj->GetAlternativenBez(s.alt), "Standard");
    // Until the project save the alternative has no stored data: its record will be new.
    EXPECT_FALSE(s.alt->IsWritten());
    Struktur::Speichern(s.alt);
    // Found levels carry their locks: reading on year and project, writing on the project year.
    EXPECT_EQ(PtLockHolds(s.pvj, true), 1);
    EXPECT_EQ(PtLockHolds(m, true), 0);  // the parent's write lock was given back
    int kind = 0, vj = -1;
    EXPECT_EQ(dolmar::GetProjektVjKey(s.steuerung, kind, vj), 0);
    EXPECT_EQ(kind, 19);
    EXPECT_EQ(vj, 0);

    const PtOid oids[] = {m->GetOid(), s.vj->GetOid(), s.projekt->GetOid(), s.pvj->GetOid(), s.steuerung->GetOid(), s.alt->GetOid()};
    s.Release();
    Reopen();

    // Reactivation in a new session: every level is found, nothing new is made.
    Struktur t;
    t.mandant = dolmar::FindMandant(m_Projekt.get(), 4711);
    ASSERT_NE(t.mandant, nullptr);
    t.Init(m_Stamm.get(), 0);
    for (int rc : t.rc) EXPECT_EQ(rc, 0);
    ASSERT_TRUE(t.vj && t.projekt && t.pvj && t.steuerung && t.alt);
    EXPECT_FALSE(t.steuerungNeu);
    const PtOid again[] = {t.mandant->GetOid(), t.vj->GetOid(),        t.projekt->GetOid(),
                           t.pvj->GetOid(),     t.steuerung->GetOid(), t.alt->GetOid()};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(again[i], oids[i]) << "level " << i;
    EXPECT_EQ(PtLockHolds(t.vj, false), 1);
    EXPECT_EQ(PtLockHolds(t.projekt, false), 1);
    EXPECT_EQ(PtLockHolds(t.pvj, true), 1);
    // With create set, the found levels are still the only ones.
    Struktur u;
    u.mandant = t.mandant;
    u.Init(m_Stamm.get(), 1);
    EXPECT_EQ(t.mandant->GetMandantVjSet().GetNum(), 1);
    EXPECT_EQ(t.mandant->GetProjektSet().GetNum(), 1);
    EXPECT_EQ(t.projekt->GetProjektVjSet().GetNum(), 1);
    EXPECT_EQ(t.pvj->GetNumAlternativen(), 1);
    u.mandant = nullptr;
    u.Release();
    t.Release();
}

// The project-year query accepts the year as text or the empty text; a found year text is
// emptied, as the module works year-free.
TEST_F(DolmarTestDb, ProjectYearFoundByItsYearOrByTheEmptyYear) {
    struct Case {
        const char* stored;
        int asked;
        bool found;
    } cases[] = {
        {"", 0, true}, {"", 2009, true}, {"0", 0, true}, {"2009", 2009, true}, {"2009", 0, false}, {"2010", 2009, false},
    };
    unsigned nr = 1;
    for (const Case& c : cases) {
        Mandant* m = dolmar::CreateMandant(m_Projekt.get(), nr++, "Fall", 1);
        MandantenProjekt* p = nullptr;
        ASSERT_EQ(dolmar::FindOrCreateProjekt(m, 19, 1, p), 0);
        auto* pvj = new MandantenProjektVj(m_Projekt.get());
        pvj->Setm_Vj(c.stored);
        p->GetProjektVjSet().Append(pvj);
        ASSERT_EQ(p->Store(), 0);

        MandantenProjektVj* hit = nullptr;
        int rc = dolmar::FindOrCreateProjektVj(p, nullptr, c.asked, 0, hit);
        EXPECT_EQ(rc, c.found ? 0 : -1) << c.stored << " / " << c.asked;
        EXPECT_EQ(hit == pvj, c.found);
        if (hit) {
            EXPECT_EQ(hit->Getm_Vj(), "");
            PtUnlockObject(hit, kWrite);
            dolmar::Release(hit);
        }
        PtUnlockObject(p, kRead);
        dolmar::Release(p);
        dolmar::Release(m);
    }
}

TEST_F(DolmarTestDb, MissingParentOrNegativeYearReturnsOne) {
    MandantVj* vj = nullptr;
    MandantenProjekt* p = nullptr;
    MandantenProjektVj* pvj = nullptr;
    ProjektVj* st = nullptr;
    StSteuerErklaerungsAlternative* alt = nullptr;
    bool neu = false;
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(nullptr, 0, 1, vj), 1);
    EXPECT_EQ(dolmar::FindOrCreateProjekt(nullptr, 19, 1, p), 1);
    EXPECT_EQ(dolmar::FindOrCreateProjektVj(nullptr, nullptr, 0, 1, pvj), 1);
    EXPECT_EQ(dolmar::FindOrCreateProjektVjSteuerung(nullptr, 19, 0, 1, st, neu), 1);
    EXPECT_EQ(dolmar::FindOrCreateAlternative(nullptr, "Standard", 1, alt), 1);
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 1, "Muster", 0);
    EXPECT_EQ(dolmar::FindOrCreateMandantVj(m, -1, 1, vj), 1);
    EXPECT_EQ(m->GetMandantVjSet().GetNum(), 0);
    // A client number is taken once.
    EXPECT_EQ(dolmar::CreateMandant(m_Projekt.get(), 1, "Zweiter", 0), nullptr);
    dolmar::Release(m);
}

// Two alternatives of one project year: each is found by its own name, in insertion order,
// and a renamed one by its new name; everything survives a new session.
TEST_F(DolmarTestDb, AlternativesByName) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 7, "Muster", 0);
    Struktur s;
    s.mandant = m;
    s.Init(m_Stamm.get(), 1);
    StSteuerErklaerungsAlternative* zweite = nullptr;
    ASSERT_EQ(dolmar::FindOrCreateAlternative(s.pvj, "Variante Nießbrauch", 1, zweite), 0);
    EXPECT_NE(zweite, s.alt);
    ASSERT_EQ(s.pvj->SetAlternativenBez(zweite, "Variante Schenkung"), 0);
    Struktur::Speichern(s.alt);
    Struktur::Speichern(zweite);
    ASSERT_EQ(s.pvj->Store(), 0);
    const PtOid zweiteOid = zweite->GetOid();
    dolmar::Release(zweite);
    s.Release();
    Reopen();

    Struktur t;
    t.mandant = dolmar::FindMandant(m_Projekt.get(), 7);
    t.Init(m_Stamm.get(), 0);
    ASSERT_NE(t.pvj, nullptr);
    EXPECT_EQ(t.pvj->GetNumAlternativen(), 2);
    EXPECT_EQ(t.pvj->GetAlternativenBezAt(0), "Standard");
    EXPECT_EQ(t.pvj->GetAlternativenBezAt(1), "Variante Schenkung");
    StSteuerErklaerungsAlternative* hit = nullptr;
    EXPECT_EQ(dolmar::FindOrCreateAlternative(t.pvj, "Variante Nießbrauch", 0, hit), -1);
    EXPECT_EQ(dolmar::FindOrCreateAlternative(t.pvj, "Variante Schenkung", 0, hit), 0);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetOid(), zweiteOid);
    // The object carries its name too, and a name given to the object alone is the one found.
    EXPECT_EQ(hit->GetAlternativenBez(), "Variante Schenkung");
    hit->SetAlternativenBez("Variante Pflichtteil");
    dolmar::Release(hit);
    EXPECT_EQ(dolmar::FindOrCreateAlternative(t.pvj, "Variante Pflichtteil", 0, hit), 0);
    EXPECT_EQ(t.pvj->GetAlternativenBezAt(1), "Variante Pflichtteil");
    dolmar::Release(hit);
    t.Release();
}

// A session that ends before its project save leaves the project year naming an alternative
// that was never written: the next activation drops that entry and makes a new one.
TEST_F(DolmarTestDb, UnsavedAlternativeIsDroppedAndMadeAgain) {
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 8, "Muster", 0);
    Struktur s;
    s.mandant = m;
    s.Init(m_Stamm.get(), 1);
    ASSERT_NE(s.alt, nullptr);
    s.Release();
    Reopen();

    Struktur t;
    t.mandant = dolmar::FindMandant(m_Projekt.get(), 8);
    t.Init(m_Stamm.get(), 0);
    EXPECT_EQ(t.rc[4], -1);
    EXPECT_EQ(t.pvj->GetNumAlternativen(), 0);
    ASSERT_EQ(dolmar::FindOrCreateAlternative(t.pvj, "Standard", 1, t.alt), 0);
    EXPECT_EQ(t.pvj->GetNumAlternativen(), 1);
    t.Release();
}

// Tax offices by number, short name and first name line, as the lookups ask for them.
TEST_F(DolmarTestDb, TaxOfficeQueries) {
    struct Amt {
        const char* nr;
        const char* name1;
        const char* kurz;
    } aemter[] = {{"2166", "Finanzamt Kusel-Landstuhl", "Kusel"}, {"9143", "Finanzamt München für Körperschaften", "München IV"}};
    for (const Amt& a : aemter) {
        auto* f = new Finanzamt(m_Stamm.get());
        f->setFinanzamtsNummer(a.nr);
        AdressName* n = f->GetOrCreateAdressName();
        n->m_Name1 = a.name1;
        n->m_KurzName = a.kurz;
        ASSERT_EQ(f->Store(), 0);
        dolmar::Release(n);
    }
    Reopen();
    struct Frage {
        const char* nr;
        const char* kurz;
        const char* name1;
        int hits;
        const char* expectedNr;
    } fragen[] = {
        {"2166", nullptr, nullptr, 1, "2166"},
        {"2167", nullptr, nullptr, 0, nullptr},
        {nullptr, "München IV", nullptr, 1, "9143"},
        {nullptr, nullptr, "Finanzamt Kusel-Landstuhl", 1, "2166"},
        {nullptr, "Finanzamt Kusel-Landstuhl", nullptr, 0, nullptr},
        {nullptr, nullptr, nullptr, 2, "2166"},
    };
    for (const Frage& f : fragen) {
        FinanzamtQuery q;
        if (f.nr) q.Setm_FinanzamtsNummer(f.nr, kQueryGleich);
        AdressNameQuery an;
        if (f.kurz) an.Setm_KurzName(f.kurz, kQueryGleich);
        if (f.name1) an.Setm_Name1(f.name1, kQueryGleich);
        q.Setm_pobjAdressName(an);
        FinanzamtIndirectCSet hits;
        ASSERT_EQ(q.Run(m_Stamm.get(), hits), 0);
        EXPECT_EQ(hits.GetNum(), f.hits);
        if (f.expectedNr) {
            Finanzamt* fa = nullptr;
            ASSERT_EQ(hits.Get(fa, 0), 0);
            EXPECT_EQ(fa->getFinanzamtsNummer(), f.expectedNr);
            dolmar::Release(fa);
        }
    }
    Finanzamt* fa = nullptr;
    EXPECT_EQ(GetDolmarTools()->GetFinanzamt(m_Stamm.get(), "9143", fa), 0);
    PtString n1, n2;
    fa->getNamen(n1, n2);
    EXPECT_EQ(n1, "Finanzamt München für Körperschaften");
    dolmar::Release(fa);
    EXPECT_EQ(GetDolmarTools()->GetFinanzamt(m_Stamm.get(), "", fa), -1);
    EXPECT_EQ(fa, nullptr);

    // The client's offices by their numbers, kept over a new session.
    Mandant* m = dolmar::CreateMandant(m_Projekt.get(), 55, "Muster GmbH", 1);
    m->Setm_HauptfinanzamtID("2166");
    m->Setm_AbwFirmenfinanzamtID("9143");
    m->SetAbwErbStFinanzamtID("0");
    ASSERT_EQ(m->Store(), 0);
    dolmar::Release(m);
    Reopen();
    m = dolmar::FindMandant(m_Projekt.get(), 55);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Getm_nArt(), 1);
    PersonenMandant* keine = nullptr;
    EXPECT_EQ(m->GetPersonenMandant(keine), -1);  // a company has no person record
    struct Amtsfrage {
        int (DolmarTools::*lookup)(PtBase*, Mandant*, Finanzamt*&);
        const char* nr;
    } amtsfragen[] = {{&DolmarTools::Getm_objHauptfinanzamt, "2166"}, {&DolmarTools::Getm_objAbweichendesFirmenfinanzamt, "9143"}};
    for (const Amtsfrage& f : amtsfragen) {
        ASSERT_EQ((GetDolmarTools()->*f.lookup)(m_Stamm.get(), m, fa), 0);
        EXPECT_EQ(fa->getFinanzamtsNummer(), f.nr);
        dolmar::Release(fa);
    }
    EXPECT_EQ(m->GetAbwErbStFinanzamtID(), "0");
    dolmar::Release(m);
}

}  // namespace
