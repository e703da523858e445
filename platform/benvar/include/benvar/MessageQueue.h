// The shared queue of diagnostic lines: records write a line piece by piece, a manipulator sets
// its level, `endl` closes it. The host shows the lines; tests read them back.
#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace benvar {

class MessageQueue {
public:
    struct Line {
        int level = 0;  // 0 plain, 1 diagnostic (diag1)
        std::string text;
    };
    using Manipulator = MessageQueue& (*)(MessageQueue&);

    MessageQueue& operator<<(const std::string& piece);
    MessageQueue& operator<<(const char* piece) { return *this << std::string(piece ? piece : ""); }
    MessageQueue& operator<<(Manipulator m) { return m(*this); }

    void SetLevel(int level);
    // Closes the line being written (an empty line is dropped).
    void EndLine();
    std::vector<Line> Lines() const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    Line m_Current;
    std::vector<Line> m_Lines;
};

// The one queue of the process.
MessageQueue& GetMessageQueue();

MessageQueue& diag1(MessageQueue& q);
MessageQueue& endl(MessageQueue& q);

}  // namespace benvar
