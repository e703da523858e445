// Records as a damaged file or an older writer may hold them: the record of every stored class,
// changed in many ways (bytes replaced, cut, inserted, numbers of any length written over it), is
// read or refused, and what is read can be used and written again. Under the address sanitizer
// this also finds reads past a record and frees of what a load never made.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "odb/Archive.h"
#include "odb/PtBase.h"
#include "tolvane/StObjects.h"

namespace {

std::string Encoded(const PtObject& o) {
    OdbWriter w;
    o.Save(w);
    return w.Data();
}

// A form object with values of every kind, flags (one with a key of no known field type),
// owned and on-demand entries; a declaration alternative with its name; and the empty object of
// every registered class.
std::vector<std::pair<uint16_t, std::string>> Records() {
    std::vector<std::pair<uint16_t, std::string>> out;
    StFormularVerweisDimension full;
    full.SetInt(0, 5);
    full.SetInt(3, -7);
    full.SetLong(1, 1234567890123L);
    full.SetString(0, "Wertpapierdepot Übertrag");
    full.SetString(2, std::string(300, 'x'));
    full.SetDate(0, PtDate(2024, 3, 15));
    full.SetBetrag(4, 1234.5);
    full.SetProzent(0, 33.3);
    full.SetFlagWord(FT_BETRAG, 4, 0, 7);
    full.SetFlagWord(FT_STRING, 0, 1, 3);
    full.SetFlagWord(static_cast<FeldTyp>(0x40), 2, 0, 0x1234);
    StSubObjectMengeEintrag* e = nullptr;
    if (full.GetSubObjectMengeEintrag(e, 0) == 0 && e) e->Elements().Append(&full);
    full.GetSubObjectMengeEintrag(e, 2);
    full.GetOnDemandEintrag(e, 1);
    out.emplace_back(full.GetClassId(), Encoded(full));
    StSteuerErklaerungsAlternative alt;
    alt.SetAlternativenBez("Standard");
    alt.SetBetrag(2, 5.0);
    out.emplace_back(alt.GetClassId(), Encoded(alt));
    for (int id = 0; id <= 0xFFFF; ++id) {
        const PtMetaClass* meta = PtMetaClass::ById(static_cast<uint16_t>(id));
        if (!meta) continue;
        std::unique_ptr<PtObject> o(meta->Create());
        if (o) out.emplace_back(static_cast<uint16_t>(id), Encoded(*o));
    }
    return out;
}

// Changes the bytes one to four times: a byte replaced (by chance, by 0xFF, one bit flipped), the
// record cut, a byte inserted, or a number of 1 to 10 bytes in the file's variable-length form put
// in or written over what is there.
void Damage(std::string& b, std::mt19937_64& rng) {
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < n; ++k) {
        if (b.empty()) {
            b.push_back(static_cast<char>(rng()));
            continue;
        }
        const size_t at = rng() % b.size();
        switch (rng() % 7) {
            case 0:
                b[at] = static_cast<char>(rng());
                break;
            case 1:
                b[at] = static_cast<char>(0xFF);
                break;
            case 2:
                b.resize(at);
                break;
            case 3:
                b.insert(at, 1, static_cast<char>(rng()));
                break;
            case 4:
                b[at] = static_cast<char>(b[at] ^ (1 << (rng() % 8)));
                break;
            default: {
                uint64_t v = rng() >> (rng() % 64);
                std::string var;
                while (v >= 0x80) {
                    var.push_back(static_cast<char>(v | 0x80));
                    v >>= 7;
                }
                var.push_back(static_cast<char>(v));
                if (rng() % 2)
                    b.insert(at, var);
                else
                    b.replace(at, std::min(var.size(), b.size() - at), var);
            }
        }
    }
}

TEST(RecordDamageTest, EveryClassReadsOrRefusesADamagedRecordWithoutHarm) {
    const auto records = Records();
    ASSERT_GE(records.size(), 4u);
    std::mt19937_64 rng(20261213);
    int read = 0, refused = 0;
    for (int i = 0; i < 40000; ++i) {
        const auto& [cls, bytes] = records[rng() % records.size()];
        std::string damaged = bytes;
        Damage(damaged, rng);
        std::unique_ptr<PtObject> o(PtMetaClass::ById(cls)->Create());
        OdbReader r(damaged);
        if (!o->Load(r) || r.Failed()) {
            ++refused;
            continue;
        }
        ++read;
        // What was read is whole: it can be written, listed, read from and changed.
        const std::string again = Encoded(*o);
        std::vector<PtOid> ids;
        o->CollectOwned(ids);
        o->CollectReferenced(ids);
        if (StFormularDimension* d = AsDimension(o.get())) {
            for (int k = 0; k < 4; ++k) {
                (void)d->GetInt(k);
                (void)d->GetString(k);
                (void)d->GetBetrag(k);
                (void)d->GetDate(k);
            }
            d->SetString(7, "neu");
            d->SetBetrag(1, 2.5);
            std::unique_ptr<PtObject> back(PtMetaClass::ById(cls)->Create());
            const std::string changed = Encoded(*d);
            OdbReader r2(changed);
            EXPECT_TRUE(back->Load(r2) && r2.AtEnd()) << "a record read and changed is written whole";
        }
    }
    // The damage reaches both outcomes often, or the test would show nothing.
    EXPECT_GT(read, 1000);
    EXPECT_GT(refused, 1000);
}

}  // namespace
