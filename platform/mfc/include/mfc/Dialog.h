// Modal dialogs of the MFC subset: data exchange in both directions, command routing through
// message maps and the end code. A dialog is shown only through the UI service, so tests and
// batch jobs run the same code as the desktop program without a window.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mfc/Afx.h"
#include "mfc/UiService.h"

class CDialog;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Direction and state of one data exchange: loading shows members in the controls, saving
// (m_bSaveAndValidate) writes the controls back into the members. Saving is all or nothing:
// the helpers read and check every control first and queue their writes (Write); Commit
// carries them out only when no control failed, so that a dialog whose OK fails on one field
// has written none of the others.
//
// A queued write must land in something that outlives the exchange: a member of the dialog or
// of a record. A value made only for one exchange (a copy of a record's member, a text put
// together for a field) is held by the exchange itself (Halte); a helper refuses to queue a
// write into a local of the exchange's own run (Kurzlebig), which would be gone at Commit.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL save);
    // A control held text that is no valid value: the members keep their values. `meldung`
    // tells the user what is allowed; the dialog shows the first one when the exchange fails.
    void Fail(int controlId, const std::string& meldung = {}) {
        m_bFailed = true;
        if (!m_idFailed) m_idFailed = controlId;
        if (m_Meldung.empty()) m_Meldung = meldung;
    }
    // Loading writes at once; saving queues the write until Commit.
    void Write(std::function<void()> write) {
        if (m_bSaveAndValidate)
            m_Writes.push_back(std::move(write));
        else
            write();
    }
    // Carries out the queued writes in order; false (and nothing written) after a failure.
    bool Commit() {
        std::vector<std::function<void()>> writes;
        writes.swap(m_Writes);
        if (m_bFailed) return false;
        for (auto& w : writes) w();
        return true;
    }
    size_t PendingWrites() const { return m_Writes.size(); }
    // Drops the writes queued so far: a page showing a record that could not be read takes
    // nothing back.
    void Verwerfen() { m_Writes.clear(); }

    // A value the exchange owns until it ends: the helpers may queue writes into it, and a
    // later write (queued after them) reads what they stored.
    template <class T>
    T& Halte(T wert) {
        auto p = std::make_shared<T>(std::move(wert));
        T& r = *p;
        m_Gehalten.push_back(std::move(p));
        return r;
    }
    // Whether `ziel` lies in a stack frame younger than the one that made this exchange (a
    // local of DoDataExchange or of what it calls): such a value is gone when the exchange
    // commits. Members of dialogs and records, and locals of the frame that commits, are not.
    bool Kurzlebig(const void* ziel) const;

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    bool m_bFailed = false;
    int m_idFailed = 0;
    std::string m_Meldung;

private:
    std::vector<std::function<void()>> m_Writes;
    std::vector<std::shared_ptr<void>> m_Gehalten;
    const void* m_pRahmen = nullptr;  // the frame of the constructor, just below its maker's frame
};

// Message maps: command id to member operation, each class adding its own entries in front of
// its base class's.
using AFX_PMSG = void (CDialog::*)();
struct AFX_MSGMAP_ENTRY {
    unsigned nID;
    AFX_PMSG pfn;
};
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
        using ThisClass = theClass;                                                   \
        using TheBaseClass = baseClass;                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define ON_COMMAND(id, memberFxn) {static_cast<unsigned>(id), static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define END_MESSAGE_MAP()                                                                         \
    { 0, nullptr }                                                                                \
    }                                                                                             \
    ;                                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                                           \
    }

class CDialog : public CWnd, public CModalTarget {
public:
    explicit CDialog(CWnd* parent = nullptr) : m_pParentWnd(parent) {}
    ~CDialog() override = default;

    // Shows the dialog through the UI service; the end code given to EndDialog, or the
    // service's answer when the dialog was not ended by one of its commands.
    virtual int DoModal();
    void EndDialog(int result);
    // Runs the data exchange; FALSE when saving met a control with no valid value, and then
    // no member has been written.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual void DoDataExchange(CDataExchange*) {}
    // After an exchange that went through (saving: after every write was made).
    virtual void OnExchanged(BOOL /*saved*/) {}
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Routes a command (a button or mark clicked) through the message maps; false when no map
    // names it.
    bool OnCommand(unsigned id);

    void SetWindowText(const std::string& text);
    const std::string& GetWindowText() const { return m_Title; }
    CWnd* GetParent() const { return m_pParentWnd; }
    bool IsEnded() const { return m_bEnded; }
    int GetEndCode() const { return m_nEndCode; }
    bool IsOpen() const { return m_bOpen && !m_bEnded; }

    // Whoever shows the dialog (a window of the desktop program) hears of its end and title.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnDialogEnded(int) {}
        virtual void OnTitleChanged(const std::string&) {}
    };
    void SetObserver(Observer* observer) { m_pObserver = observer; }

    // The modal run: the UI service calls these around the user's work.
    void OnModalStart() override;
    void OnModalEnd(int result) override;

protected:
    // Builds what the dialog shows before OnInitDialog; false when that fails.
    virtual bool CreateDialogItems() { return true; }
    virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
    static const AFX_MSGMAP* GetThisMessageMap();

private:
    CWnd* m_pParentWnd;
    std::string m_Title;
    Observer* m_pObserver = nullptr;
    bool m_bOpen = false;
    bool m_bEnded = false;
    bool m_bCreateFailed = false;
    int m_nEndCode = IDCANCEL;
};
