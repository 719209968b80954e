# The Windows program as a file, and the zip a Windows user downloads: its
# version resource, what it imports, its manifest, its icons.
source "$(dirname "$0")/desktop.sh"

EXE=$VORNA
VERSION=$(dpkg-parsechangelog -l "$HERE/../../debian/changelog" -S Version)
ZIP=$(dirname "$EXE")/vorna-$VERSION-windows-x64.zip

# The copyright line as LICENSE has it, the one place it is written.
COPYRIGHT=$(grep -m1 '^Copyright (c) [0-9]* ' "$HERE/../../LICENSE")

/usr/bin/python3 - "$EXE" "$VERSION" "$COPYRIGHT" >"$WORK/exe.txt" 2>&1 <<'PY' || fail "$(cat "$WORK/exe.txt")"
import sys, pefile
pe = pefile.PE(sys.argv[1])
major, minor = map(int, sys.argv[2].split('.'))
problems = []

strings = {}
for info in pe.FileInfo[0]:
    if info.Key == b'StringFileInfo':
        for table in info.StringTable:
            strings[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
copyright = sys.argv[3]
holder = copyright.split(' ', 3)[3]
wanted = {'ProductName': 'Vorna Reminder', 'FileVersion': sys.argv[2], 'ProductVersion': sys.argv[2], 'InternalName': 'vorna',
          'CompanyName': holder, 'LegalCopyright': copyright}
table = strings.get('040904b0') or strings.get('040904B0') or {}
for key, value in wanted.items():
    if table.get(key) != value:
        problems.append(f'{key} is {table.get(key)!r}, not {value!r} (U.S. English): {strings}')
fixed = pe.VS_FIXEDFILEINFO[0]
for name in ('FileVersion', 'ProductVersion'):
    got = (getattr(fixed, name + 'MS'), getattr(fixed, name + 'LS'))
    if got != (major << 16 | minor, 0):
        problems.append(f'{name} numbers are {got}')

# Only what every Windows has (ADVAPI32 for the stack guard's random value),
# each a library Windows always takes from its own folder (comctl32 6 by the
# manifest): the loader brings them in before any of the program's code
# runs, where nothing could tell it to pass the program's folder by; and
# none of the calls on other threads, processes or the system clock that
# scanners flag in a small unsigned download.
system = {'kernel32.dll', 'user32.dll', 'gdi32.dll', 'comctl32.dll', 'msvcrt.dll', 'advapi32.dll'}
imports = {entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT}
if not imports <= system:
    problems.append(f'imports {sorted(imports - system)}')
functions = {i.name.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT for i in entry.imports if i.name}
flagged = functions & {'SetSystemTime', 'SetLocalTime', 'SetThreadContext', 'GetThreadContext', 'SuspendThread',
                       'ResumeThread', 'OpenProcess', 'OpenThread', 'WriteProcessMemory', 'CreateRemoteThread',
                       'VirtualAllocEx'}
if flagged:
    problems.append(f'imports {sorted(flagged)}')
# Windows refuses a program whose header asks for a newer Windows, and one
# that asks for an older one than it calls fails on it with a missing entry.
since_1607 = functions & {'GetDpiForSystem', 'GetDpiForWindow', 'AdjustWindowRectExForDpi', 'GetSystemMetricsForDpi',
                          'SystemParametersInfoForDpi'}
header = pe.OPTIONAL_HEADER
os_version = (header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion)
subsystem_version = (header.MajorSubsystemVersion, header.MinorSubsystemVersion)
if since_1607 and (os_version, subsystem_version) != ((10, 0), (10, 0)):
    problems.append(f'calls {sorted(since_1607)}, of Windows 10, but its header says OS {os_version}, subsystem {subsystem_version}')

# Nothing loaded by name before the loader is told to take libraries from
# the system's folder only: the first TLS callback, which the loader calls
# before the C runtime's start-up, calls SetDefaultDllDirectories with
# LOAD_LIBRARY_SEARCH_SYSTEM32 (0x800). (No load-configuration directory:
# the MinGW linker makes none.)
import re, subprocess
base = pe.OPTIONAL_HEADER.ImageBase
callback = pe.get_qword_at_rva(pe.DIRECTORY_ENTRY_TLS.struct.AddressOfCallBacks - base) if hasattr(pe, 'DIRECTORY_ENTRY_TLS') else 0
slot = next((i.address for entry in pe.DIRECTORY_ENTRY_IMPORT for i in entry.imports if i.name == b'SetDefaultDllDirectories'), None)
code = subprocess.run(['x86_64-w64-mingw32-objdump', '-d', f'--start-address={callback:#x}', f'--stop-address={callback + 48:#x}', sys.argv[1]],
                      capture_output=True, text=True).stdout if callback else ''
if not (slot and re.search(r'mov\s+\$0x800,%ecx\n.*(jmp|call)\s+\*0x[0-9a-f]+\(%rip\)\s+# 0x' + f'{slot:x}\n', code)):
    problems.append(f'the first TLS callback ({callback:#x}) does not call SetDefaultDllDirectories '
                    f'(imported at {slot and hex(slot)}) with LOAD_LIBRARY_SEARCH_SYSTEM32:\n{code}')

# The protections of the Debian build: ASLR (high-entropy too) and NX, a
# guarded stack and checked copies (their failure messages are linked in
# only where the compiler put the checks).
wanted_flags = {'DYNAMIC_BASE': 0x40, 'HIGH_ENTROPY_VA': 0x20, 'NX_COMPAT': 0x100}
for name, bit in wanted_flags.items():
    if not pe.OPTIONAL_HEADER.DllCharacteristics & bit:
        problems.append(f'not {name}')
data = open(sys.argv[1], 'rb').read()
for check, message in (('-fstack-protector-strong', b'*** stack smashing detected ***'),
                       ('_FORTIFY_SOURCE', b'*** buffer overflow detected ***')):
    if message not in data:
        problems.append(f'built without {check}')
if len(data) > 2 * 1024 * 1024:
    problems.append(f'{len(data)} bytes, more than 2 MiB')

resources = {}
for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    resources[kind.id] = kind
manifest = b''
if 24 in resources:
    entry = resources[24].directory.entries[0].directory.entries[0].data.struct
    manifest = pe.get_data(entry.OffsetToData, entry.Size)
# Per-monitor v2, and per-monitor (v1) where Windows 10 1607 knows no v2.
for needed in (b'>PerMonitorV2, PerMonitor<', b'Microsoft.Windows.Common-Controls', b'asInvoker'):
    if needed not in manifest:
        problems.append(f'the manifest lacks {needed.decode()}')
icons = len(resources[14].directory.entries) if 14 in resources else 0  # RT_GROUP_ICON
if icons != 2:
    problems.append(f'{icons} icons, not the program\'s and the About window\'s')

# Each icon in every size Windows shows it at (Explorer's views, the taskbar
# and Alt+Tab at up to 250 %), the largest as PNG, as Windows wants it.
def data_of(entry):
    struct = entry.directory.entries[0].data.struct
    return pe.get_data(struct.OffsetToData, struct.Size)
images = {entry.id: data_of(entry) for entry in resources[3].directory.entries} if 3 in resources else {}  # RT_ICON
for group in resources[14].directory.entries if icons else []:
    data = data_of(group)
    count = int.from_bytes(data[4:6], 'little')
    sizes = {}
    for i in range(count):
        entry = data[6 + 14 * i:20 + 14 * i]
        sizes[entry[0] or 256] = int.from_bytes(entry[12:14], 'little')
    if sorted(sizes) != [16, 20, 24, 32, 40, 48, 64, 256]:
        problems.append(f'icon {group.id} in sizes {sorted(sizes)}')
    elif not images.get(sizes[256], b'').startswith(b'\x89PNG'):
        problems.append(f'icon {group.id}: its 256-pixel image is not a PNG')
if problems:
    sys.exit('\n'.join(problems))
print(f'{sorted(imports)}, {icons} icons in 8 sizes each')
PY
ok "vorna.exe: Vorna Reminder $VERSION (also as numbers), internal name vorna, $COPYRIGHT, U.S. English; for Windows 10; libraries from the system folder from the first TLS callback on; a manifest for per-monitor DPI (v2, else v1), common controls 6, asInvoker; ASLR, NX, a guarded stack, checked copies; imports only $(cat "$WORK/exe.txt")"

/usr/bin/python3 - "$ZIP" >"$WORK/zip.txt" 2>&1 <<'PY' || fail "the zip: $(cat "$WORK/zip.txt")"
import sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
names = set(archive.namelist())
if names != {'vorna.exe', 'README.txt', 'LICENSE.txt', 'FONTS-LICENCE.txt'}:
    sys.exit(f'holds {sorted(names)}')
if b'MIT License' not in archive.read('LICENSE.txt'):
    sys.exit('LICENSE.txt is not the MIT licence')
if b'SIL Open Font License' not in archive.read('FONTS-LICENCE.txt'):
    sys.exit("FONTS-LICENCE.txt is not the faces' licence")
readme = b' '.join(archive.read('README.txt').split())
if b'Windows 10, version 1607 or later' not in readme:
    sys.exit(f'README.txt does not name the oldest Windows the .exe runs on (10, version 1607): {readme.decode()}')
PY
ok "$(basename "$ZIP"): vorna.exe, README.txt (Windows 10, version 1607 or later, as the .exe's header) and both licences"
