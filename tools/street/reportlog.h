#pragma once

#include "street/host.h"

#include <cstdio>
#include <string>
#include <vector>

// Error reports of a run without a window: each is written to standard error as it comes, one a
// line, and kept in order.
class ReportLog : public street::ErrorReporter {
public:
    explicit ReportLog(std::FILE *stream = stderr) : m_stream(stream) {}

    void showErrorReport(const std::string &text) override;

    const std::vector<std::string> &texts() const { return m_texts; }
    bool isEmpty() const { return m_texts.empty(); }
    // Forgets the reports kept so far, as a run of many streets starts each street's own.
    void clear() { m_texts.clear(); }

private:
    std::FILE *m_stream;
    std::vector<std::string> m_texts;
};
