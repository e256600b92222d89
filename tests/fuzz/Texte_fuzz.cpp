// libFuzzer target for the text files the help menu shows and the help
// pages: the Readme and acknowledgement files go through TextdateiText into
// the read-only text window, the help pages are HTML in the help window's
// browser. Built by CMake with -DVELMORA_FUZZ=ON (scripts/fuzz texte).
//
// The input is a file's bytes. What TextdateiText accepts is the input
// exactly, less a leading byte-order mark; what it refuses is not UTF-8 (or
// empty). The accepted text must fit into the text window, and any input
// read as UTF-8 must go into the help browser as a page.

#include "ui/Hilfe.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_texte";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const std::optional<QString> text = ui::TextdateiText(inhalt);
    const bool bom = inhalt.startsWith("\xEF\xBB\xBF");
    if (text) {
        if (inhalt.isEmpty() || text->toUtf8() != (bom ? inhalt.mid(3) : inhalt))
            std::abort();
        ui::TextFenster fenster(nullptr, QStringLiteral("Readme"), *text);
        const auto* memo = fenster.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        if (!memo || memo->toPlainText().size() > text->size())
            std::abort();
    } else if (!inhalt.isEmpty() && QString::fromUtf8(inhalt).toUtf8() == inhalt) {
        // Refused, though it reads back unchanged: it was text after all.
        std::abort();
    }

    QTextBrowser browser;
    browser.resize(400, 300);
    browser.setHtml(QString::fromUtf8(inhalt));
    browser.document()->size();
    browser.toPlainText();
    return 0;
}
