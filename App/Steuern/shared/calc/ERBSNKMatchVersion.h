// The form-version lists of both tax modules: each names the program version from which the
// forms and rules of one law period apply. A declaration alternative stores the version it was
// created under (m_Version, "4.0.80.0"); MatchVersion of the alternative against a list gives
// 0 or more when that period's forms apply. The numbers are written to disk inside m_Version:
// never change them, add a new list for a new period.
#pragma once
#include <vector>

#include "odb/PtDate.h"
#include "odb/PtString.h"

// The shared document of both modules takes these lists as a base, so that callers write
// ERBSNKDocument::GetMatchVersion2016(list).
struct ERBSNKMatchVersion {
    // Law of the ErbStRG from 1.1.2009 (§ 37 Abs. 1 ErbStG) in the form layout of 2012, the
    // last before the 2016 changes; with it the 2012 layouts and the bank details by IBAN and
    // BIC (from 3.7.90.0) apply.
    static std::vector<int>& GetMatchVersion(std::vector<int>& list);
    // The 2012 form layouts of the 2009 law.
    static std::vector<int>& GetMatchVersion2012(std::vector<int>& list);
    // Valuation of real property changed for valuation dates after 31.12.2015
    // (§ 205 Abs. 10 BewG).
    static std::vector<int>& GetMatchVersion2016(std::vector<int>& list);
    // Relief for business assets as amended for acquisitions after 30.6.2016
    // (§ 37 Abs. 12 ErbStG, §§ 13a-13c, 28a ErbStG).
    static std::vector<int>& GetMatchVersion_7_2016(std::vector<int>& list);

    // The list of the law in force on a taxation date: none (empty version text) before
    // 1.1.2009, then the three lists above by their start dates; an empty date (not yet
    // entered) gets the newest law.
    static std::vector<int>& GetMatchVersionZumDatum(const PtDate& date, std::vector<int>& list);

    // The version text of a list: the numbers in decimal joined by "." ("4.0.80.0"); an empty
    // list gives an empty text.
    static PtString VersionText(const std::vector<int>& list);
};
