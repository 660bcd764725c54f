#include "db/trial/EngineValidation.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <array>
#include <ibase.h>
#include <vector>

namespace {

// The database parameter block: the login and the validation's switches.
class TParameterBlock {
public:
    TParameterBlock() { FBytes.push_back(static_cast<char>(isc_dpb_version1)); }
    void Add(char tag, const QByteArray &value)
    {
        FBytes.push_back(tag);
        FBytes.push_back(static_cast<char>(value.size()));
        FBytes.insert(FBytes.end(), value.begin(), value.end());
    }
    const char *Data() const { return FBytes.data(); }
    short Size() const { return static_cast<short>(FBytes.size()); }

private:
    std::vector<char> FBytes;
};

QString StatusText(const ISC_STATUS *status)
{
    QStringList lines;
    std::array<char, 1024> line{};
    const ISC_STATUS *at = status;
    while (fb_interpret(line.data(), static_cast<unsigned>(line.size()), &at) > 0)
        lines << QString::fromLocal8Bit(line.data());
    return lines.join(QLatin1Char('\n'));
}

// The counts asked of the validated attachment, and where each goes.
struct TCountItem {
    char Item;
    int TEngineValidation::*Count;
};
const std::array<TCountItem, 17> KCountItems = {{
    {isc_info_page_errors, &TEngineValidation::PageErrors},
    {isc_info_record_errors, &TEngineValidation::RecordErrors},
    {isc_info_bpage_errors, &TEngineValidation::BlobErrors},
    {isc_info_dpage_errors, &TEngineValidation::DataPageErrors},
    {isc_info_ipage_errors, &TEngineValidation::IndexErrors},
    {isc_info_ppage_errors, &TEngineValidation::PointerPageErrors},
    {isc_info_tpage_errors, &TEngineValidation::TransactionPageErrors},
    {fb_info_pip_errors, &TEngineValidation::InventoryErrors},
    {fb_info_page_warns, &TEngineValidation::Warnings},
    {fb_info_record_warns, &TEngineValidation::Warnings},
    {fb_info_bpage_warns, &TEngineValidation::Warnings},
    {fb_info_dpage_warns, &TEngineValidation::Warnings},
    {fb_info_ipage_warns, &TEngineValidation::Warnings},
    {fb_info_ppage_warns, &TEngineValidation::Warnings},
    {fb_info_tpage_warns, &TEngineValidation::Warnings},
    {fb_info_pip_warns, &TEngineValidation::Warnings},
    {isc_info_end, nullptr},
}};

// Reads the answer of the validated attachment into found; false when it
// is not a whole answer of the items asked.
bool ReadCounts(const std::vector<char> &answer, TEngineValidation *found)
{
    size_t at = 0;
    while (at < answer.size() && answer[at] != isc_info_end) {
        const char item = answer[at];
        if (item == isc_info_truncated || item == isc_info_error || at + 3 > answer.size())
            return false;
        const auto length = static_cast<size_t>(isc_vax_integer(&answer[at + 1], 2));
        if (at + 3 + length > answer.size())
            return false;
        const int value = length > 0 ? isc_vax_integer(&answer[at + 3], static_cast<short>(length)) : 0;
        for (const TCountItem &count : KCountItems)
            if (count.Item == item && count.Count)
                found->*count.Count += value;
        at += 3 + length;
    }
    return at < answer.size();
}

} // namespace

TEngineValidation ValidateDatabaseFile(const QString &file, const TConnectionLogin &login)
{
    TEngineValidation found;
    TParameterBlock parameters;
    parameters.Add(isc_dpb_user_name, login.UserName.toUtf8());
    if (!login.Password.isEmpty())
        parameters.Add(isc_dpb_password, login.Password.toUtf8());
    // Every page, every record and every index; nothing mended, no orphan
    // page freed.
    parameters.Add(isc_dpb_verify, QByteArray(1, static_cast<char>(isc_dpb_pages | isc_dpb_records | isc_dpb_indices |
                                                                   isc_dpb_no_update)));
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    const QByteArray path = QFile::encodeName(file);
    if (isc_attach_database(status, 0, path.constData(), &handle, parameters.Size(), parameters.Data()) != 0) {
        found.EngineText = StatusText(status);
        return found;
    }
    std::vector<char> items;
    for (const TCountItem &count : KCountItems)
        items.push_back(count.Item);
    std::vector<char> answer(1024);
    if (isc_database_info(status, &handle, static_cast<short>(items.size()), items.data(),
                          static_cast<short>(answer.size()), answer.data()) != 0 ||
        !ReadCounts(answer, &found)) {
        found.EngineText = StatusText(status);
        if (found.EngineText.isEmpty())
            found.EngineText = QStringLiteral("The engine answered no counts of its validation.");
    } else
        found.Validated = true;
    ISC_STATUS_ARRAY detached{};
    isc_detach_database(detached, &handle);
    return found;
}
