// Form-version rules of the 2009-law business valuation, the relief rules of the date of the tax
// and the relief deduction of the 2009 law.
#include <array>
#include <cstdio>

#include "ERBSNKBV2009.h"
#include "law/ErbStBetraege.h"

namespace {

// The 2012 form and the July-2016 form of the declaration, as major, minor, build, revision.
constexpr std::array<int, 4> kFormular2012 = {3, 7, 91, 0};
constexpr std::array<int, 4> kFormular_7_2016 = {4, 0, 80, 0};

// Compares a dotted version with a reference. Only the parts followed by a dot take part: the
// last part (the revision of a four-part version) never does, so a revision of a form counts as
// that form. A version without any dot is one major number: it compares as that number with the
// other parts 0 (so "4" is newer than 3.7.91.0 and older than 4.0.80.0), not as equal to every
// reference. An empty version is older than every reference.
int VergleicheVersion(const PtString& version, const std::array<int, 4>& referenz) {
    if (version.Len() == 0) return -1;
    PtString rest = version;
    if (rest.Find('.') < 0) rest += ".0.0.0";
    for (int teil = 0; teil < 4; ++teil) {
        const int n = rest.ToInt();  // the leading digits of what remains
        if (n < referenz[static_cast<size_t>(teil)]) return -1;
        if (n > referenz[static_cast<size_t>(teil)]) return 1;
        const short punkt = rest.Find('.');
        rest = rest.Copy(punkt + 1, -1);
        if (rest.Find('.') < 0) break;  // the part after the last dot is not compared
    }
    return 0;
}

}  // namespace

int ERBSNKBV2009::MatchFormular2012() { return VergleicheVersion(m_Version, kFormular2012); }

int ERBSNKBV2009::MatchFormular_7_2016() { return VergleicheVersion(m_Version, kFormular_7_2016); }

Verwaltungsregeln ERBSNKBV2009::RegelnIn(law::Periode p) {
    if (p >= law::Periode::Verschonung2016) return Verwaltungsregeln::Recht2016;          // § 37 Abs. 12 ErbStG
    if (p >= law::Periode::Finanzmittel2013) return Verwaltungsregeln::Finanzmittel2013;  // § 37 Abs. 8 ErbStG
    return Verwaltungsregeln::Recht2009;
}

Verwaltungsregeln ERBSNKBV2009::RegelnDerForm() {
    if (MatchFormular_7_2016() >= 0) return Verwaltungsregeln::Recht2016;
    if (MatchFormular2012() >= 0) return Verwaltungsregeln::Finanzmittel2013;
    return Verwaltungsregeln::Recht2009;
}

Verwaltungsregeln ERBSNKBV2009::Regeln() { return m_RegelnDesStichtags ? *m_RegelnDesStichtags : RegelnDerForm(); }

bool ERBSNKBV2009::SetzeRegeln(Verwaltungsregeln r) {
    const bool anders = !m_RegelnDesStichtags || *m_RegelnDesStichtags != r;
    m_RegelnDesStichtags = r;
    return anders;
}

bool ERBSNKBV2009::NurSpaltensummen() { return !m_RegelnDesStichtags && MatchFormular2012() < 0; }

double ERBSNKBV2009::JungeFinanzmittel() { return Regeln() == Verwaltungsregeln::Recht2009 ? 0 : m_JungesVerwvermoegen; }

double ERBSNKBV2009::JungeFinanzmittel2() { return Regeln() == Verwaltungsregeln::Recht2009 ? 0 : m_JungesVerwvermoegen2; }

bool ERBSNKBV2009::HatFinanzmittelAngaben() const {
    for (double v :
         {m_Zahlungsmittel, m_VerwvermSchulden, m_VerwvermEinlagen, m_VerwvermEntnahmen, m_JungesVerwvermoegen, m_ZahlungsmittelSBV,
          m_VerwvermSchuldenSBV, m_EinlagenGesamthandsverm, m_EntnahmenGesamthandsverm, m_JungesVerwvermoegen2})
        if (v != 0) return true;
    return false;
}

std::string ERBSNKBV2009::RechtText(Verwaltungsregeln r) {
    // The first days from the one table of law periods, so that no date is held twice.
    auto tag = [](law::Date d) {
        char t[16];
        std::snprintf(t, sizeof t, "%02d.%02d.%04d", d.day, d.month, d.year);
        return std::string(t);
    };
    const std::string ab2013 = tag(law::ErsterTag(law::Periode::Finanzmittel2013));
    const std::string bis2013 = tag(law::LetzterTagVor(law::Periode::Finanzmittel2013));
    const std::string ab2016 = tag(law::ErsterTag(law::Periode::Verschonung2016));
    const std::string bis2016 = tag(law::LetzterTagVor(law::Periode::Verschonung2016));
    switch (r) {
        case Verwaltungsregeln::Recht2009:
            return "das Recht bis " + bis2013;
        case Verwaltungsregeln::Finanzmittel2013:
            return "das Recht vom " + ab2013 + " bis " + bis2016;
        case Verwaltungsregeln::Recht2016:
            break;
    }
    return "das Recht ab " + ab2016;
}

int CalcVerschonungsabschlag(const double& wert, const double& ausgenommen, int art, double& steuerpflichtig) {
    // The excluded part takes no part in the relief and stays taxable in full.
    const double basis = wert - ausgenommen;
    double rest = basis;
    if (art == 1) {
        rest = 0;  // full relief (Optionsverschonung, § 13a Abs. 8 ErbStG 2009)
    } else if (art == 2) {
        // 85 % relief; the remaining 15 % is taxable above the deduction of 150000, which shrinks
        // by half of what exceeds 150000 (§ 13a Abs. 1 and 2 ErbStG 2009). The figures of the
        // newest law: the relief exists only from 2009.
        const law::TableValue satz = law::Gesetzeswert(law::Groesse::Verschonungsabschlag, {});
        const law::TableValue grenze = law::Gesetzeswert(law::Groesse::P13aAbzugsbetrag, {});
        if (!satz.found || !grenze.found) return kVerschonungOhneGesetzeswert;
        const double t = basis * ((100 - satz.value) / 100);
        if (t < grenze.value) {
            rest = 0;
        } else {
            const double abzug = grenze.value - (t - grenze.value) * 0.5;
            rest = abzug > 0 ? t - abzug : t;
        }
    }
    steuerpflichtig = ausgenommen + rest;
    return 0;
}
