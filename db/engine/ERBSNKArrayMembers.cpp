// Names of array elements in member lists.
#include "ERBSNKArrayMembers.h"

#include <deque>
#include <mutex>

namespace kordavel {

const char* KeepName(const std::string& name) {
    static std::mutex mutex;
    static std::deque<std::string> names;  // a deque never moves what it holds
    std::lock_guard<std::mutex> lock(mutex);
    for (const std::string& n : names)
        if (n == name) return n.c_str();
    names.push_back(name);
    return names.back().c_str();
}

}  // namespace kordavel
