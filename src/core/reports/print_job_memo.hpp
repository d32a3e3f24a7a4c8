#pragma once
// While a print or PDF job draws its pages, one pass each, nothing can change the document: the
// job runs to its end before any dialog or edit gets a turn. A renderer whose pagination walks
// a large table keeps what it worked out for the later passes of the same job, so that a job of
// P pages costs one walk and P page drawings instead of P walks. Outside a job (screen passes,
// tests) nothing is kept, and every pass works from the tables as they are.
#include <memory>
#include <string>

namespace zelvo::reports {

class PrintJobMemo {
public:
    // Opens the job's memo; jobs do not nest (an inner one shares the outer one's memo).
    PrintJobMemo();
    ~PrintJobMemo();
    PrintJobMemo(const PrintJobMemo&) = delete;
    PrintJobMemo& operator=(const PrintJobMemo&) = delete;

    // True while a job runs.
    static bool active();

    // What a pass of this job kept under `key`, or nullptr. The key names the renderer and
    // every input its result rests on besides the document's tables (the document itself, the
    // report parameters, the device's resolution and the row height).
    template <class T> static std::shared_ptr<const T> find(const std::string& key) {
        return std::static_pointer_cast<const T>(findErased(key));
    }
    // Keeps `value` for the rest of the job; does nothing outside a job.
    template <class T> static void keep(const std::string& key, std::shared_ptr<const T> value) {
        keepErased(key, std::move(value));
    }

private:
    static std::shared_ptr<const void> findErased(const std::string& key);
    static void keepErased(const std::string& key, std::shared_ptr<const void> value);

    bool owner_ = false;
};

} // namespace zelvo::reports
