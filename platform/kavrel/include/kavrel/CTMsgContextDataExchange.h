// Document message about master data exchanged between a module's declaration and the client
// master data: person data changed, tax office changed.
#pragma once

class CTMsgContextDataExchange {
public:
    explicit CTMsgContextDataExchange(int context = 0) : m_nContext(context) {}
    // The event number of the document message that carries this context.
    static constexpr int kDocEvent = 4;

    // The message in the other direction: the flags stay, the context flips between 0 (master
    // data into the declaration) and 1 (declaration into the master data).
    void BuildComplement() { m_nContext = m_nContext ? 0 : 1; }
    bool Any() const { return m_bPersonGeaendert || m_bFinanzamtGeaendert; }

    int m_nContext = 0;
    bool m_bPersonGeaendert = false;
    bool m_bFinanzamtGeaendert = false;
};
