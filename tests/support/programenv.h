#pragma once
// A program environment of its own for one test: the key store, the runtime
// folder of the single-instance lock and the data folder all live in a
// temporary folder, and the program-wide globals come back afterwards. The
// start-up sequence's own fixture is tests/app/startup_fixture.h.
#include <cstdlib>
#include <string>

#include "frame/admin.h"
#include "frame/globals.h"
#include "frame/instance.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "platform/registry.h"
#include "support/tempdir.h"

namespace hlxtest {

class ProgramEnv {
public:
    ProgramEnv()
    {
        save("HLX_REGISTRY_DIR", registry_);
        save("XDG_RUNTIME_DIR", runtime_);
        save("HLX_DEFAULTS_FILE", defaults_);
        ::setenv("HLX_REGISTRY_DIR", (dir.path() / "registry").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir.path() / "run").c_str(), 1);
        savedData_ = nb_data_loc;
        savedProg_ = nb_prog_loc;
        savedLeagueDir_ = gLeagueDir;
        reloadProgramDefaults();
        gFormMaxW = 260;
        gFormMaxH = 72;
    }
    ~ProgramEnv()
    {
        instanceRelease();
        restore("HLX_REGISTRY_DIR", registry_);
        restore("XDG_RUNTIME_DIR", runtime_);
        restore("HLX_DEFAULTS_FILE", defaults_);
        nb_data_loc = savedData_;
        nb_prog_loc = savedProg_;
        gLeagueDir = savedLeagueDir_;
        gAdminMode = 0;
        gUserId = 0;
        gUserName.clear();
        gInstallCode.clear();
        gUserEmail.clear();
        gAdminPhrase.clear();
        reloadProgramDefaults();
    }

    // The data folder as the program writes it ("/tmp/.../data/").
    std::string dataFolder() const { return (dir.path() / "data").string() + "/"; }

    // The registry's data folder value.
    void registerDataFolder(const std::string& value) const
    {
        regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "", value);
    }

    // The fourteen required files (the player index with `indexLines`).
    void writeRequiredFiles(const std::string& indexLines = "Last,First,05,R/R,R/R,1,1,01\r\n") const
    {
        for (const char* f : kRequiredFiles) {
            std::string rel = std::string("data/") + f;
            for (char& c : rel)
                if (c == '\\')
                    c = '/';
            dir.write(rel, rel.find("AT_INDEX") != std::string::npos ? indexLines : "x");
        }
    }

    // A defaults file of the test's own, with the administrator phrase given.
    void useDefaults(const std::string& phrase) const { useDefaultsWithHash(adminPhraseHash(phrase)); }
    // The same with the administrator phrase's stored hash as it is given; the
    // administrator account's password is there only on the office's machine.
    void useDefaultsWithHash(const std::string& phraseHash, bool officeMachine = true) const
    {
        std::string text = "# test defaults\n";
        text += "admin_phrase_hash=" + phraseHash + "\n";
        text += "admin_user=OfficeTest\nadmin_email=office@test.invalid\n";
        if (officeMachine)
            text += "admin_install_code=office-code-1234\n";
        text += "update_ftp_host=updates.test.invalid\nupdate_ftp_folder=/m\nupdate_ftp_user=u\n";
        text += "update_ftp_password=pw-test\nsupport_email=help@test.invalid\n";
        ::setenv("HLX_DEFAULTS_FILE", dir.write("defaults.ini", text).c_str(), 1);
        reloadProgramDefaults();
    }

    TempDir dir;

private:
    struct Saved {
        bool had = false;
        std::string value;
    };
    static void save(const char* name, Saved& s)
    {
        const char* v = std::getenv(name);
        s.had = v != nullptr;
        s.value = v ? v : "";
    }
    static void restore(const char* name, const Saved& s)
    {
        if (s.had)
            ::setenv(name, s.value.c_str(), 1);
        else
            ::unsetenv(name);
    }
    Saved registry_, runtime_, defaults_;
    std::string savedData_, savedProg_, savedLeagueDir_;
};

} // namespace hlxtest
