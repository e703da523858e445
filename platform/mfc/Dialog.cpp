// Modal run, command routing and data exchange of the dialog base.
#include "mfc/Dialog.h"

#include <pthread.h>

#include <cstdint>

// Not inlined: its frame lies just below the frame of the function that makes the exchange, so
// every local of that function (and of its callers) lies above it, and every local of a
// function called later (DoDataExchange and below) lies below it.
__attribute__((noinline)) CDataExchange::CDataExchange(CWnd* dialog, BOOL save)
    : m_bSaveAndValidate(save), m_pDlgWnd(dialog), m_pRahmen(__builtin_frame_address(0)) {}

namespace {

// The bounds of the calling thread's stack, asked once per thread.
struct Stapel {
    std::uintptr_t unten = 0, oben = 0;
    Stapel() {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
        void* adresse = nullptr;
        size_t groesse = 0;
        if (pthread_attr_getstack(&attr, &adresse, &groesse) == 0) {
            unten = reinterpret_cast<std::uintptr_t>(adresse);
            oben = unten + groesse;
        }
        pthread_attr_destroy(&attr);
    }
};

}  // namespace

bool CDataExchange::Kurzlebig(const void* ziel) const {
    thread_local const Stapel stapel;
    const auto z = reinterpret_cast<std::uintptr_t>(ziel), rahmen = reinterpret_cast<std::uintptr_t>(m_pRahmen);
    // The stack grows downwards: below the constructor's frame is what was called after it.
    return stapel.oben != 0 && z >= stapel.unten && z < stapel.oben && rahmen >= stapel.unten && rahmen < stapel.oben && z < rahmen;
}

const AFX_MSGMAP* CDialog::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {
        {static_cast<unsigned>(IDOK), &CDialog::OnOK},
        {static_cast<unsigned>(IDCANCEL), &CDialog::OnCancel},
        {0, nullptr},
    };
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

bool CDialog::OnCommand(unsigned id) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nID == id) {
                (this->*(e->pfn))();
                return true;
            }
        }
    }
    return false;
}

int CDialog::DoModal() {
    m_bEnded = false;
    m_bOpen = false;
    m_bCreateFailed = false;
    m_nEndCode = IDCANCEL;
    const int answer = UiService::Get().RunModal(*this);
    if (m_bCreateFailed) return -1;
    return m_bEnded ? m_nEndCode : answer;
}

void CDialog::OnModalStart() {
    m_bOpen = true;
    if (!CreateDialogItems()) {
        // Nothing to show: end at once, so that no exchange can write members from controls
        // that do not exist.
        m_bCreateFailed = true;
        EndDialog(-1);
        return;
    }
    OnInitDialog();
}

void CDialog::OnModalEnd(int result) {
    // The service answered for a user who pressed a button: take it as that button's command.
    if (m_bOpen && !m_bEnded) OnCommand(result == IDOK ? IDOK : IDCANCEL);
    if (!m_bEnded) EndDialog(IDCANCEL);
    m_bOpen = false;
}

void CDialog::EndDialog(int result) {
    m_nEndCode = result;
    m_bEnded = true;
    if (m_pObserver) m_pObserver->OnDialogEnded(result);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    if (!dx.Commit()) {
        if (saveAndValidate && !dx.m_Meldung.empty()) AfxMessageBox(dx.m_Meldung, MB_OK | MB_ICONWARNING);
        return 0;
    }
    OnExchanged(saveAndValidate);
    return 1;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(0);
    return 1;
}

void CDialog::OnOK() {
    if (!UpdateData(1)) return;  // the dialog stays open on an invalid entry
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::SetWindowText(const std::string& text) {
    m_Title = text;
    if (m_pObserver) m_pObserver->OnTitleChanged(text);
}
