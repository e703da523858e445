// The lists of a calculation document (see SteuerBlattListen.h).
#include "SteuerBlattListen.h"

#include "BlattRenderer.h"

SteuerBlattListen::SteuerBlattListen(TDataList& berechnung, TDataList& hinweise) : m_pBerechnung(&berechnung), m_pHinweise(&hinweise) {
    steuercalc::RichteFormateEin(m_Formate);
}
