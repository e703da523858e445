// Person on whose life a recurring benefit depends: sex, role, name, address, birthday.
#pragma once
#include "engine/Record.h"

KV_DECLARE_COMPANIONS(ERBSNKWkBezuegePerson)

// Written to disk: order and typed indices are the storage format.
#define ERBSNKWkBezuegePerson_LAYOUT(F, R, E) \
    F(INT16, m_bGeschlecht, 0)                \
    F(INT32, m_nRolle, 1)                     \
    F(STRING, m_Name, 0)                      \
    F(STRING, m_Anschrift, 1)                 \
    F(DATE, m_Geburtstag, 0)

class ERBSNKWkBezuegePerson : public kordavel::Record<ERBSNKWkBezuegePerson, FormularDimensionMapBase, StFormularDimension> {
public:
    using Record::Record;

    // After an attach: a new person has an empty birthday, a named person without a role gets role 2.
    void AfterExchange(StDataExchange* ctx);

    // m_bGeschlecht: 0 male, 1 female, 0xFFFF (-1) not entered.
    static constexpr unsigned short kMaennlich = 0;
    static constexpr unsigned short kWeiblich = 1;
    static constexpr unsigned short kUnbekannt = 0xFFFF;

    KV_MEMBERS(ERBSNKWkBezuegePerson_LAYOUT)
};
