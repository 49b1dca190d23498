/*
 * Prints what an executable's version resource says, as Explorer reads it:
 * one "Name=value" line per string of its U.S. English table, then
 * "Fixed=a.b.c.d" from its fixed part. Exits with 1 when it has none.
 *
 *   file_version PATH
 */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static const char *const names[] = {"CompanyName", "FileDescription", "FileVersion", "InternalName",
                                    "OriginalFilename", "ProductName", "ProductVersion"};

int main(int argc, char **argv)
{
    DWORD ignored = 0, size;
    void *data;
    VS_FIXEDFILEINFO *fixed;
    UINT length;
    char query[96];
    char *value;
    size_t i;

    if (argc != 2 || (size = GetFileVersionInfoSizeA(argv[1], &ignored)) == 0) {
        return 1;
    }
    data = malloc(size);
    if (data == NULL || !GetFileVersionInfoA(argv[1], 0, size, data)) {
        return 1;
    }
    for (i = 0; i < sizeof names / sizeof names[0]; ++i) {
        snprintf(query, sizeof query, "\\StringFileInfo\\040904B0\\%s", names[i]);
        if (VerQueryValueA(data, query, (void **)&value, &length) && length > 0) {
            printf("%s=%s\n", names[i], value);
        }
    }
    if (VerQueryValueA(data, "\\", (void **)&fixed, &length) && length >= sizeof *fixed) {
        printf("Fixed=%lu.%lu.%lu.%lu\n", (unsigned long)HIWORD(fixed->dwFileVersionMS),
               (unsigned long)LOWORD(fixed->dwFileVersionMS), (unsigned long)HIWORD(fixed->dwFileVersionLS),
               (unsigned long)LOWORD(fixed->dwFileVersionLS));
    }
    free(data);
    return 0;
}
