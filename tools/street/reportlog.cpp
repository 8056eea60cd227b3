/*
 * Keeps each report, then writes it with a newline and flushes.
 */
#include "reportlog.h"

void ReportLog::showErrorReport(const std::string &text)
{
    m_texts.push_back(text);
    std::fputs(text.c_str(), m_stream);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
}
