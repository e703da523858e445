// The gift module's part of the host's client data exchange: when the host copies a client's data
// to another client, the copied gifts and gift projects are made the target client's. A gift
// copied within the same client keeps its owner and number; copied to another client it gets
// neither (it is a new gift there), and the party that was the source client becomes the target
// client, with the target client's name. A copied gift project belongs to the target client and
// holds no links to other clients' gifts (those links were the source client's).
#pragma once
#include <string>

#include "morvane/TToolBase.h"

class MandantenSchenkung;
class SchenkungProjekt;

// One of the two clients of an exchange.
using PalvornExchangeMandant = TExchangeMandant;

class PalvornExchange : public TExchangeHandler {
public:
    // The persistent class identifiers of the gift and the gift project.
    static constexpr int kKlasseSchenkung = 1757;
    static constexpr int kKlasseSchenkungProjekt = 1759;

    explicit PalvornExchange(TModulDll* modul) : TExchangeHandler(modul) {}
    void SetMandanten(const PalvornExchangeMandant& quelle, const PalvornExchangeMandant& ziel) { BeginExchange(quelle, ziel); }

    // The host's exchange: keeps the copy; the base's result, with kKorrigiert for a gift or a
    // gift project; the gift and project corrections below on the copied records, written into
    // the copies (the host saves them); any other class as the base.
    int Prepare(TExchangeCopy* copy) override {
        m_pCopy = copy;
        return TExchangeHandler::Prepare(copy);
    }
    int Resolve(PtBase* db, const TExchangeObjekt& objekt) override {
        return Resolve(TExchangeHandler::Resolve(db, objekt), objekt.m_nKlasse);
    }
    int Correct(PtBase* db, TExchangeObjekt& objekt) override;
    TExchangeCopy* GetCopy() const { return m_pCopy; }

    // The result of resolving an object: the base's, with 2 added for the gift classes.
    static int Resolve(int basis, int klasse) {
        return klasse == kKlasseSchenkung || klasse == kKlasseSchenkungProjekt ? basis | 2 : basis;
    }
    // Corrects the copy of a gift or gift project after the copy (no source: nothing). 0, or the
    // code of a link of the copied project that could not be removed.
    int Correct(const MandantenSchenkung* quelle, MandantenSchenkung& kopie) const;
    int Correct(const SchenkungProjekt* quelle, SchenkungProjekt& kopie) const;

private:
    TExchangeCopy* m_pCopy = nullptr;
};
