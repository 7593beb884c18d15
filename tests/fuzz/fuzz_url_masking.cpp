// The masking of the password in the server address, and in error texts that quote it.
//
// Input: the address, a line break, then the text to mask.
//
// What holds: masking changes only the password's span; masking twice changes nothing more;
// and a password without '*' (the mask's own character, with which a password could
// rebuild itself around a mask) appears in no spelling in a masked text.

#include "fuzz_support.h"
#include "upload/upload_texts.h"

#include <QUrl>

namespace {
int common_prefix(const QString &a, const QString &b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a.at(n) == b.at(n))
        ++n;
    return n;
}

int common_suffix(const QString &a, const QString &b, int limit)
{
    int n = 0;
    while (n < limit && a.at(a.size() - 1 - n) == b.at(b.size() - 1 - n))
        ++n;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFields fields = split_first_line(fuzz_bytes(data, size));
    const QString url = QString::fromUtf8(fields.first);
    const QString text = QString::fromUtf8(fields.rest);

    const QString masked_url = mask_url_password(url);
    FUZZ_CHECK(mask_url_password(masked_url) == masked_url);
    if (masked_url == url) {
        // No password: texts pass unchanged.
        FUZZ_CHECK(mask_password_in(text, url) == text);
        return 0;
    }

    // The password is what differs between the address and its masked form.
    const int prefix = common_prefix(url, masked_url);
    const int suffix = common_suffix(url, masked_url, qMin(url.size(), masked_url.size()) - prefix);
    const QString password = url.mid(prefix, url.size() - prefix - suffix);
    // With a '*' anywhere, the span cannot be told from the mask by comparing.
    if (password.isEmpty() || url.contains(QLatin1Char('*')))
        return 0;
    FUZZ_CHECK(masked_url.mid(prefix, masked_url.size() - prefix - suffix) == QStringLiteral("****"));

    const QString decoded = QUrl::fromPercentEncoding(password.toUtf8());
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(decoded));
    for (const QString &masked :
         {mask_password_in(text, url), mask_password_in(url, url), mask_password_in(text + url + text, url)}) {
        for (const QString &spelling : {password, decoded, encoded}) {
            if (!spelling.isEmpty() && !spelling.contains(QLatin1Char('*')))
                FUZZ_CHECK(!masked.contains(spelling));
        }
    }
    return 0;
}
