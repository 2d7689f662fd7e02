#!/usr/bin/python3
"""The installed tree and the Debian package, checked from outside.

    install_test.py --build BUILD --source SOURCE [--cmake C --cpack C] tree
    install_test.py --build BUILD --source SOURCE [--cmake C --cpack C] package
    install_test.py --build BUILD --source SOURCE [--cmake C --cpack C] lintian

tree: `cmake --install` into a temporary DESTDIR under /usr; the tree holds
each file the program needs, and nothing else; the desktop entry and the
AppStream metainfo pass their validators.

package: the Debian package that `make package` builds; its file list is the
installed tree's; its control fields are filled in; extracted with
`dpkg-deb -x`, its program tells its version; it has no maintainer scripts,
so dpkg forgets it once it is removed. Nothing is installed into this system.

lintian: the same package, as `lintian --info --pedantic` sees it: no error
and no warning. Its other tags are printed, not failed on, except that a
build with Debian's flags (TESSALY_DPKG_BUILDFLAGS, the one `make package`
makes) must show no hardening tag either.
"""

import argparse
import datetime
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

PREFIX = "/usr"
APP_ID = "org.korvanel.TessalyClock"
EXECUTABLE = "tessaly-clock"
DATA_FOLDER = "tessaly-clock"
VERSION = "3.2.2.5"
MAINTAINER = "Korvanel <tessaly-clock@korvanel.org>"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
CMAKE = "cmake"
CPACK = "cpack"
KEYWORDS = ["bell", "meditation", "mindfulness", "chime", "clock", "timer"]
# The sound output's module, which the program loads from its library folder.
AUDIO_MODULE = f"lib{EXECUTABLE}-sdl-audio.so"
# The presence sources' module beside it, loaded when a scheduled bell first
# comes near.
PRESENCE_MODULE = f"lib{EXECUTABLE}-presence.so"


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(argv, timeout=300, **kwargs):
    kwargs.setdefault("text", True)
    return subprocess.run(argv, capture_output=True, timeout=timeout, **kwargs)


def sound_names(source):
    """The program's sounds, as core/SoundFiles.h names them in sounds::kAll."""
    with open(os.path.join(source, "core", "SoundFiles.h")) as header:
        text = header.read()
    constants = dict(re.findall(r'inline constexpr char (k\w+)\[\] = "([^"]+)";', text))
    listed = re.search(r"kAll\{([^}]*)\}", text)
    check(listed, "core/SoundFiles.h has no sounds::kAll")
    names = [constants[n.strip()] for n in listed.group(1).split(",") if n.strip()]
    # The six the clock rings by default, and the bells to choose from beside them.
    defaults = {"bell.wav", "sbell.wav", "Invite.wav", "sInvite.wav", "clock.wav", "clock2.wav"}
    check(defaults <= set(names) and len(names) == len(set(names)), f"sounds::kAll names {names}")
    return names


def languages(source):
    """The languages the program is translated into, as CMakeLists.txt lists them."""
    with open(os.path.join(source, "CMakeLists.txt")) as cmake:
        listed = re.search(r"^set\(TESSALY_LANGUAGES ([^)]*)\)", cmake.read(), re.M)
    check(listed, "CMakeLists.txt has no TESSALY_LANGUAGES")
    return listed.group(1).split()


def settings_keys(source):
    """Every key of the settings file, as the settings table names them: the
    window's six and the quiet hours', the pause's, the volume's, the
    interval bell's, the presence's and the visual bell's."""
    with open(os.path.join(source, "core", "SettingsTable.cpp")) as code:
        keys = re.findall(r'\{Setting::\w+, "(\w+)"', code.read())
    check(len(keys) == 19, f"core/SettingsTable.cpp names the settings keys {keys}")
    return keys


def command_line_options(source):
    """The program's options as (short, long) pairs, from app/CommandLine.cpp;
    short is empty for an option that has only a long name."""
    with open(os.path.join(source, "app", "CommandLine.cpp")) as code:
        text = code.read()
    found = re.findall(r'QCommandLineOption \w+\{\s*\{QStringLiteral\("(\w)"\),\s*'
                       r'QStringLiteral\("(\w+)"\)\}', text)
    found += [("", long) for long in re.findall(
        r'QCommandLineOption \w+\{\s*QStringList\{QStringLiteral\("(\w+)"\)\}', text)]
    check(found, "app/CommandLine.cpp has no options")
    return found


def man_section(page, title):
    parts = re.split(r"^\.SH ", page, flags=re.M)
    named = [p for p in parts if p.startswith(title)]
    check(named, f"the man page has no {title} section")
    return named[0]


def check_man_page(page, source):
    for needed in [f'.TH {EXECUTABLE.upper()} 1', "TessalyClock.conf",
                   "autostart/TessalyClock.desktop", f"/usr/share/{DATA_FOLDER}",
                   ".SS Preferences", "Pause bells", "Resume bells"]:
        check(needed in page, f"the man page lacks {needed!r}")
    for section in ["SYNOPSIS", "OPTIONS"]:
        text = man_section(page, section)
        for short, long in command_line_options(source):
            for option in ([rf"\-{short}"] if short else []) + [rf"\-\-{long}"]:
                check(re.search(re.escape(option) + r"(?![\w-])", text),
                      f"the man page's {section} lacks {option}")
    files = man_section(page, "FILES")
    for key in settings_keys(source):
        check(re.search(rf"\b{key}\b", files), f"the man page's FILES lacks the key {key}")


def cached(build, name):
    """A value of the build's CMake cache."""
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith(f"{name}:"):
                return line.rstrip("\n").split("=", 1)[1]
    raise Failure(f"{name} is not in the build's CMake cache")


def module_path(build, module=AUDIO_MODULE):
    """An installed module, relative to the root: the library folder is
    Debian's multiarch one under some prefixes."""
    return f"usr/{cached(build, 'CMAKE_INSTALL_LIBDIR')}/{EXECUTABLE}/{module}"


def expected_files(build, source):
    share = "usr/share"
    files = [f"usr/bin/{EXECUTABLE}",
             module_path(build),
             module_path(build, PRESENCE_MODULE),
             f"{share}/applications/{APP_ID}.desktop",
             f"{share}/metainfo/{APP_ID}.metainfo.xml",
             f"{share}/icons/hicolor/scalable/apps/{APP_ID}.svg",
             f"{share}/man/man1/{EXECUTABLE}.1.gz",
             f"{share}/doc/{EXECUTABLE}/copyright",
             f"{share}/doc/{EXECUTABLE}/changelog.gz"]
    files += [f"{share}/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES]
    files += [f"{share}/{DATA_FOLDER}/{name}" for name in sound_names(source)]
    files += [f"{share}/{DATA_FOLDER}/translations/{EXECUTABLE}_{language}.qm"
              for language in languages(source)]
    return sorted(files)


def listing(root):
    """Every entry under `root`, relative, folders ending in '/'."""
    entries = []
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        for name in dirs:
            entries.append(os.path.normpath(os.path.join(relative, name)) + "/")
        for name in files:
            entries.append(os.path.normpath(os.path.join(relative, name)))
    return sorted(entries)


def install(build, destdir):
    env = dict(os.environ, DESTDIR=destdir)
    result = run([CMAKE, "--install", build, "--prefix", PREFIX], env=env)
    check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def desktop_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    return keys


def check_tree(build, source, root):
    files = [e for e in listing(root) if not e.endswith("/")]
    expected = expected_files(build, source)
    check(files == expected,
          "the installed tree differs from what the program needs:\n"
          + "".join(f"  missing {f}\n" for f in expected if f not in files)
          + "".join(f"  extra {f}\n" for f in files if f not in expected))

    program = os.path.join(root, "usr/bin", EXECUTABLE)
    check(os.access(program, os.X_OK), f"{program} is not executable")
    needed = run(["readelf", "--dynamic", program]).stdout
    check("libQt6Core" in needed and "libSDL2" not in needed,
          f"the installed program should load SDL, not link it:\n{needed}")
    module = os.path.join(root, module_path(build))
    needed = run(["readelf", "--wide", "--dynamic", "--dyn-syms", module]).stdout
    check("libSDL2" in needed and "tessaly_audio_module_create" in needed,
          f"the installed module does not link SDL or lacks its factory:\n{needed}")
    check("[libc.so.6]" in needed, f"the installed module does not link libc:\n{needed}")
    presence = os.path.join(root, module_path(build, PRESENCE_MODULE))
    needed = run(["readelf", "--wide", "--dynamic", "--dyn-syms", presence]).stdout
    check("libpulse" in needed and "tessaly_presence_module_create" in needed,
          f"the installed presence module does not link PulseAudio or lacks its factory:\n{needed}")
    # The catalogues are found from the installed program's own folder: its
    # help in German, with the build folder's out of reach.
    environment = dict(os.environ, LANGUAGE="en", QT_QPA_PLATFORM="offscreen")
    result = run([program, "--language", "de", "--help"], timeout=30, env=environment)
    check(result.returncode == 0 and "Zeigt diese Hilfe an" in result.stdout and not result.stderr,
          f"the installed program's help is not German:\n{result.stdout}{result.stderr}")
    for name in sound_names(source):
        with open(os.path.join(root, "usr/share", DATA_FOLDER, name), "rb") as sound:
            check(sound.read(4) == b"RIFF", f"the installed {name} is not a WAV file")
    for size in ICON_SIZES:
        path = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
        check(png_size(path) == (size, size), f"{path} is {png_size(path)}, not {size} px")
    with open(os.path.join(root, f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg")) as svg:
        check("<svg" in svg.read(), "the scalable icon is not an SVG drawing")
    with gzip.open(os.path.join(root, f"usr/share/man/man1/{EXECUTABLE}.1.gz"), "rt") as man:
        page = man.read()
    check_man_page(page, source)

    doc = os.path.join(root, f"usr/share/doc/{EXECUTABLE}")
    with gzip.open(os.path.join(doc, "changelog.gz"), "rt") as changelog:
        lines = changelog.read().splitlines()
    check(re.fullmatch(rf"{EXECUTABLE} \({re.escape(VERSION)}\) \w+; urgency=\w+", lines[0]),
          f"the changelog's first entry is not of this version: {lines[0]!r}")
    trailer = next((l for l in lines if l.startswith(" -- ")), "")
    signed = re.fullmatch(rf" -- {re.escape(MAINTAINER)}  (.+)", trailer)
    check(signed, f"the changelog's entry is not signed: {trailer!r}")
    # Dated as mail is, on the release date the man page gives, its day's
    # name right.
    released = re.search(rf'^\.TH {EXECUTABLE.upper()} 1 "([\d-]+)"', page, re.MULTILINE)
    check(released, "the man page gives no release date")
    day = datetime.date.fromisoformat(released.group(1))
    stamp = day.strftime("%a, %d %b %Y 00:00:00 +0000")
    check(signed.group(1) == stamp,
          f"the changelog's entry is dated {signed.group(1)!r}, expected {stamp!r}")
    with open(os.path.join(doc, "copyright")) as text:
        copyright_text = text.read()
    check(re.search(r"^Copyright: \d{4}(-\d{4})? \S", copyright_text, re.MULTILINE),
          f"the copyright file gives no year:\n{copyright_text}")

    entry = os.path.join(root, f"usr/share/applications/{APP_ID}.desktop")
    result = run(["desktop-file-validate", entry])
    check(result.returncode == 0 and not result.stdout.strip(),
          f"desktop-file-validate {entry}:\n{result.stdout}{result.stderr}")
    keys = desktop_keys(entry)
    for key in ["Name", "GenericName", "Comment", "Categories"]:
        check(keys.get(key), f"the desktop entry has no {key}")
    check(keys.get("Icon") == APP_ID, f"the desktop entry's icon is {keys.get('Icon')}")
    check(keys.get("Exec") == EXECUTABLE, f"the desktop entry runs {keys.get('Exec')}")
    check(keys.get("Type") == "Application", "the desktop entry is not an application")
    for language in languages(source):
        for key in ["GenericName", "Comment"]:
            translated = keys.get(f"{key}[{language}]")
            check(translated and translated != keys.get(key),
                  f"the desktop entry's {key} is not translated into {language}")
    words = [w for w in keys.get("Keywords", "").split(";") if w]
    check(words == KEYWORDS, f"the desktop entry's keywords are {words}")

    metainfo = os.path.join(root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")
    result = run(["appstreamcli", "validate", "--no-net", "--pedantic", metainfo])
    check(result.returncode == 0,
          f"appstreamcli validate --no-net {metainfo}:\n{result.stdout}{result.stderr}")
    with open(metainfo, encoding="utf-8") as xml:
        text = xml.read()
    for needed in [f"<id>{APP_ID}</id>", "<project_license>GPL-3.0-or-later</project_license>",
                   "<metadata_license>", "<summary>", "<description>", "<screenshot ",
                   f'<release version="{VERSION}"', "<content_rating",
                   f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>']:
        check(needed in text, f"the metainfo lacks {needed!r}")
    for language in languages(source):
        check(re.search(rf'<summary xml:lang="{language}">[^<]+</summary>', text),
              f"the metainfo's summary is not translated into {language}")
    print(f"{len(files)} files installed, validators pass")


def deb_listing(deb):
    """The package's entries as install paths, folders ending in '/'."""
    result = run(["dpkg-deb", "--contents", deb])
    check(result.returncode == 0, f"dpkg-deb --contents failed: {result.stderr}")
    entries = []
    for line in result.stdout.splitlines():
        fields = line.split(None, 5)
        check(fields[1] == "root/root", f"not owned by root: {line}")
        path = fields[5].split(" -> ")[0]
        if path == "./":
            continue
        entries.append(path[2:] if path.startswith("./") else path)
    return sorted(entries)


def make_package(build, work):
    """The .deb that `make package` makes of this build, made into `work`."""
    packages = os.path.join(work, "packages")
    result = run([CPACK, "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                  "-B", packages], cwd=build)
    check(result.returncode == 0, f"cpack failed:\n{result.stdout}{result.stderr}")
    debs = [f for f in os.listdir(packages) if f.endswith(".deb")]
    check(len(debs) == 1, f"cpack made {debs}")
    return os.path.join(packages, debs[0])


def check_package(build, work):
    deb = make_package(build, work)
    debs = [os.path.basename(deb)]
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    check(debs[0] == f"{EXECUTABLE}_{VERSION}_{arch}.deb", f"the package is named {debs[0]}")

    fields = {}
    for name in ["Package", "Version", "Section", "Maintainer", "Description", "Depends",
                 "Homepage"]:
        fields[name] = run(["dpkg-deb", "--field", deb, name]).stdout.strip()
        check(fields[name], f"the package has no {name} field")
    check(fields["Package"] == EXECUTABLE, f"the package is called {fields['Package']}")
    check(fields["Version"] == VERSION, f"the package's version is {fields['Version']}")
    depends = fields["Depends"]
    for library in ["libqt6widgets6", "libqt6svg6", "libsdl2-2.0-0", "libsndfile1", "libc6",
                    "libpulse0", "libxss1"]:
        check(re.search(rf"(^|, ){re.escape(library)}\b", depends),
              f"the package does not depend on {library}: {depends}")
    check("GPL" in fields["Description"], "the package's description names no licence")
    # A postrm would keep the removed package in state "rc"; a private
    # module gives ldconfig nothing to do.
    result = run(["dpkg-deb", "--ctrl-tarfile", deb], text=False)
    members = run(["tar", "-t"], input=result.stdout, text=False).stdout.decode().split()
    check("./control" in members, f"the package's control archive holds {members}")
    scripts = sorted(m for m in members
                     if os.path.basename(m) in ["preinst", "postinst", "prerm", "postrm",
                                                "triggers", "shlibs"])
    check(not scripts, f"the package has maintainer scripts or triggers: {scripts}")

    tree = os.path.join(work, "tree")
    install(build, tree)
    installed = listing(tree)
    packaged = deb_listing(deb)
    check(packaged == installed,
          "the package's contents differ from the installed tree:\n"
          + "".join(f"  not packaged {f}\n" for f in installed if f not in packaged)
          + "".join(f"  not installed {f}\n" for f in packaged if f not in installed))

    extracted = os.path.join(work, "extracted")
    result = run(["dpkg-deb", "-x", deb, extracted])
    check(result.returncode == 0, f"dpkg-deb -x failed: {result.stderr}")
    check(listing(extracted) == installed, "the extracted tree differs from the installed one")
    program = os.path.join(extracted, "usr/bin", EXECUTABLE)
    check(os.access(program, os.X_OK), f"{program} is not executable")
    try:
        result = run([program, "--version"], timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure(f"{program} --version did not end within 30 s") from None
    check(result.returncode == 0 and result.stdout.strip() == f"Tessaly Clock {VERSION}",
          f"{program} --version ended with {result.returncode} and printed "
          f"{result.stdout!r} {result.stderr!r}, expected 'Tessaly Clock {VERSION}'")
    print(f"{debs[0]}: {len(packaged)} entries, as installed; {result.stdout.strip()}")
    return program


def check_lintian(build, work):
    deb = make_package(build, work)
    # --display-info: the info tags too, where the hardening ones are.
    result = run(["lintian", "--info", "--display-info", "--pedantic", "--tag-display-limit", "0",
                  deb])
    print(result.stdout, end="")
    tags = re.findall(r"^([EWIPOX]): \S+: (\S+)", result.stdout, re.MULTILINE)
    failing = [f"{kind}: {tag}" for kind, tag in tags if kind in "EW"]
    if cached(build, "TESSALY_DPKG_BUILDFLAGS").upper() in ["ON", "1", "TRUE", "YES"]:
        failing += [f"{kind}: {tag}" for kind, tag in tags if tag.startswith("hardening-")]
    check(not failing, f"lintian {deb}: {', '.join(failing)}")
    # lintian ends with 2 on an error tag, 1 when it could not check at all.
    check(result.returncode == 0,
          f"lintian ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    print(f"{os.path.basename(deb)}: lintian --display-info --pedantic finds "
          f"{len(tags)} tags, none an error or a warning")


def main():
    global CMAKE, CPACK
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cmake", default=CMAKE)
    parser.add_argument("--cpack", default=CPACK)
    parser.add_argument("what", choices=["tree", "package", "lintian"])
    args = parser.parse_args()
    CMAKE, CPACK = args.cmake, args.cpack
    missing = [t for t in [CMAKE, CPACK, "desktop-file-validate", "appstreamcli",
                           "dpkg-deb", "dpkg-shlibdeps", "file", "readelf", "lintian"]
               if not shutil.which(t)]
    if missing:
        print(f"missing tools: {', '.join(missing)} (make test installs them)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix=f"install-{args.what}-", dir=os.environ.get("XDG_RUNTIME_DIR"))
    try:
        if args.what == "tree":
            root = os.path.join(work, "root")
            install(args.build, root)
            check_tree(args.build, args.source, root)
        elif args.what == "package":
            check_package(os.path.abspath(args.build), work)
        else:
            check_lintian(os.path.abspath(args.build), work)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
