// The shared queue of diagnostic lines.
#include "benvar/MessageQueue.h"

namespace benvar {

namespace {
// Kept short: an old line is dropped once the queue holds this many.
constexpr size_t kMaxLines = 10000;
}  // namespace

MessageQueue& MessageQueue::operator<<(const std::string& piece) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // The lock covers one piece, not a whole line: pieces from all threads join the same open
    // line.
    m_Current.text += piece;
    return *this;
}

void MessageQueue::SetLevel(int level) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Applies to the whole open line, including text already written, because the level is stored
    // only when the line ends.
    m_Current.level = level;
}

void MessageQueue::EndLine() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Current.text.empty()) {
        // At 10000 lines the oldest goes first, so the count stays at 10000.
        if (m_Lines.size() >= kMaxLines) m_Lines.erase(m_Lines.begin());
        m_Lines.push_back(m_Current);
    }
    // Also reset after an empty line, so its level does not carry over to the next.
    m_Current = Line{};
}

std::vector<MessageQueue::Line> MessageQueue::Lines() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
}

void MessageQueue::Clear() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.clear();
    m_Current = Line{};
}

MessageQueue& GetMessageQueue() {
    static MessageQueue queue;
    return queue;
}

MessageQueue& diag1(MessageQueue& q) {
    q.SetLevel(1);
    return q;
}

MessageQueue& endl(MessageQueue& q) {
    q.EndLine();
    return q;
}

}  // namespace benvar
