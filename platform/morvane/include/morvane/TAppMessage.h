// Application messages that modules send each other through the host: master-data changes
// (ids 1000 and 1011) and the host's data queries (id 10000).
#pragma once

class Mandant;

class TAppMessage {
public:
    int m_nSenderModulArt = 0;  // module kind of the sender
    int m_nSenderModulNr = 0;
    int m_nId = 0;
    int m_nContext = 0;
    void* m_pData = nullptr;        // data block of the message (not owned)
    Mandant* m_pMandant = nullptr;  // the client the message is about
};
