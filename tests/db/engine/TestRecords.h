// Small record classes that exercise every member kind and relation type of the record machinery.
#pragma once
#include "engine/Record.h"
#include "tolvane/StFormularDatum.h"

// Each record's members are listed once in a layout macro, which KV_MEMBERS expands inside the
// class and KV_DEFINE_RECORD takes again in the source file, so a member added to the list reaches
// both. TRRoot stands last and ties the other two together through its relations.
KV_DECLARE_COMPANIONS(TRLeaf)

#define TRLeaf_LAYOUT(F, R, E)  \
    F(INT32, m_nNummer, 0)      \
    F(STRING, m_Bezeichnung, 0) \
    F(BETRAG, m_Wert, 0)

class TRLeaf : public kordavel::Record<TRLeaf> {
public:
    using Record::Record;
    // Only a new record gets the text "neu", and only on attach; without the IsNew test, attaching
    // an existing record would overwrite its m_Bezeichnung as well.
    void AfterExchange(StDataExchange* ctx) {
        if (ctx->m_Action == StDataExchange::ActionAttach && IsNew()) m_Bezeichnung = "neu";
    }
    KV_MEMBERS(TRLeaf_LAYOUT)
};

KV_DECLARE_COMPANIONS(TRChild)

#define TRChild_LAYOUT(F, R, E) \
    F(INT16, m_wArt, 0)         \
    F(DATE, m_Datum, 0)

class TRChild : public kordavel::Record<TRChild> {
public:
    using Record::Record;
    KV_MEMBERS(TRChild_LAYOUT)
};

KV_DECLARE_COMPANIONS(TRRoot)

// Every scalar kind, and one relation of each type. "m_Straße" checks a member name with an umlaut.
#define TRRoot_LAYOUT(F, R, E)                                     \
    F(INT32, m_nZahl, 0)                                           \
    F(INT16, m_wKlein, 1)                                          \
    F(LONG, m_lGross, 0)                                           \
    F(STRING, m_Name, 0)                                           \
    F(STRING, m_Straße, 1)                                         \
    F(DATE, m_Stichtag, 0)                                         \
    F(BETRAG, m_Betrag, 0)                                         \
    F(PROZENT, m_Quote, 0)                                         \
    R(SET, TRLeafSet, m_objSetLeaves, 0, "TRLeafSet")              \
    R(SUB, TRChild, m_pobjChild, 0, "TRChild")                     \
    R(EMB, TRChild, m_objEmbedded, 1, "TRChildEmbedded")           \
    R(EMB, StFormularDatum, m_FormularDatum, 2, "StFormularDatum") \
    R(OD, TRLeafQOnDemand, m_odLeaf, 0, "TRLeafQOnDemand")         \
    R(REFSET, TRLeafQSet, m_objSetRefs, 1, "TRLeafSet")

class TRRoot : public kordavel::Record<TRRoot> {
public:
    using Record::Record;
    // TRChild appears both as a sub-record and embedded, told apart by the names "TRChild" and
    // "TRChildEmbedded", while m_objSetLeaves and m_objSetRefs share the name "TRLeafSet" although
    // their types differ.
    KV_MEMBERS(TRRoot_LAYOUT)
};
