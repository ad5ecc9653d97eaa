/*
 * Reads and writes zip archives wholly in memory through libzip. Unzip checks an entry's size and
 * name before unpacking it, and one bad entry rejects the whole archive. Zip adds the entries,
 * closes the archive, which writes it into its source, and reads the bytes back from there. Both
 * depend on libzip's reference counts, since a source given to an archive is freed by it.
 */
#include "frame/archive/zip_archive.h"

#include <memory>
#include <stdexcept>

#include <zip.h>

#include "base/files.h"

namespace SW {
namespace {

// 268,435,456 bytes, for all entries of an archive together.
constexpr zip_uint64_t kMostUnpackedBytes = 256 << 20;
// 1980-01-01 00:00, the earliest that the format can say.
constexpr zip_uint16_t kFixedDosDate = 1 << 5 | 1;

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source outlives the archive.
ZipArchive OpenZip(const ZipSource& source, int flags) {
    ZipArchive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // A successful opening hands our reference to the archive. This second one lets the ZipSource
    // free its own, and lets Zip read the output after closing. A failed opening takes nothing, so
    // nothing is added.
    if (archive) zip_source_keep(source.get());
    return archive;
}

std::optional<std::string> ReadZipEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Reading past the end is what makes the library verify the checksum.
    std::string bytes(entry.size + 1, '\0');
    char* const data = bytes.data();
    // For an entry of 5 bytes the first read must give 5 and the second 0, which means the end; an
    // error gives -1.
    if (!file || zip_fread(file.get(), data, entry.size) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), data + entry.size, 1) != 0) {
        return std::nullopt;
    }
    bytes.pop_back();
    return bytes;
}

void RequireZipped(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the archive cannot be written");
}

}  // namespace

std::optional<std::vector<ArchiveEntry>> Unzip(std::string_view bytes) {
    const ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const ZipArchive archive = OpenZip(source, ZIP_RDONLY);
    if (!archive || bytes.empty()) return std::nullopt;

    std::vector<ArchiveEntry> entries;
    zip_uint64_t room = kMostUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0 || entry.size > room) return std::nullopt;
        // After an entry of 200 MiB, 56 MiB are left, so one of 60 MiB is refused. The check above
        // also keeps this unsigned subtraction from wrapping.
        room -= entry.size;
        const std::string name = entry.name;
        if (!base::IsSafeRelativeName(name)) return std::nullopt;
        // A folder's entry has no content to return, but its name has been checked like the
        // others.
        if (name.ends_with('/')) continue;

        auto content = ReadZipEntry(archive.get(), entry);
        if (!content) return std::nullopt;
        entries.push_back({name, std::move(*content)});
    }
    return entries;
}

std::string Zip(const std::vector<ArchiveEntry>& entries) {
    const ZipSource output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    ZipArchive archive = OpenZip(output, ZIP_TRUNCATE);
    RequireZipped(archive && !entries.empty());
    for (const auto& [name, bytes] : entries) {
        ZipSource content(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        RequireZipped(index >= 0);
        // Only a successful add takes over the reference, so the extra one comes after the check.
        // The bytes are not copied: they must stay in place until zip_close reads them.
        zip_source_keep(content.get());
        // Otherwise the time of the run would get into the archive and change its bytes.
        RequireZipped(zip_file_set_dostime(archive.get(), index, 0, kFixedDosDate, 0) == 0);
    }
    RequireZipped(zip_close(archive.get()) == 0);
    // Closing frees the archive only when it succeeds. After a failure the pointer still owns it
    // and discards it.
    [[maybe_unused]] const zip_t* freedByClosing = archive.release();

    zip_stat_t written;
    RequireZipped(zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0);
    std::string bytes(written.size, '\0');
    RequireZipped(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

}  // namespace SW
