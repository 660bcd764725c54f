// The engine looks for the ICU libraries by trying every version number
// from 4 up, a name at a time ("libicuuc.so.5", "libicuuc.so.5_2",
// "libicuuc.so.52", …): some 470 loads that fail before it finds the
// installed one. Each load of a bare name maps and unmaps the system's
// library cache anew, which took half of a trial's time, and several
// trials at once slowed each other down in the kernel.
//
// The trial program loads the ICU it links with at its start; the engine's
// loads of an ICU library by bare name are looked for in that library's
// folder only, by path: the installed version is found there as before and
// a missing one fails at once, without the library cache.

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace {

using TLoadLibrary = void *(*)(const char *, int);

bool IsIcuLibraryName(const char *name)
{
    return name != nullptr && std::strchr(name, '/') == nullptr &&
           (std::strncmp(name, "libicuuc.so.", 12) == 0 || std::strncmp(name, "libicui18n.so.", 14) == 0);
}

// The folder of the ICU library loaded in this process, ending with '/';
// empty when none is.
const std::string &LoadedIcuFolder()
{
    static const std::string folder = [] {
        std::string found;
        dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *data) {
                const char *slash = info->dlpi_name != nullptr ? std::strrchr(info->dlpi_name, '/') : nullptr;
                if (slash == nullptr || std::strncmp(slash + 1, "libicuuc.so.", 12) != 0)
                    return 0;
                static_cast<std::string *>(data)->assign(info->dlpi_name, slash + 1);
                return 1;
            },
            &found);
        return found;
    }();
    return folder;
}

} // namespace

// Stands before the C library's for every library of this program (the
// program exports it).
extern "C" void *dlopen(const char *file, int mode)
{
    static const auto load = reinterpret_cast<TLoadLibrary>(dlsym(RTLD_NEXT, "dlopen"));
    if (IsIcuLibraryName(file) && !LoadedIcuFolder().empty())
        return load((LoadedIcuFolder() + file).c_str(), mode);
    return load(file, mode);
}
