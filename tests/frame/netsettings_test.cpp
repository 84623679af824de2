// The network settings: their defaults, values from the key store, and the
// geolocation address (https unless a whole address is set).
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/admin.h"
#include "frame/netsettings.h"
#include "platform/registry.h"
#include "support/tempdir.h"

namespace {

class NetSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("HLX_REGISTRY_DIR", (tmp_.path() / "reg").c_str(), 1);
        // a defaults file of our own, with the update key beside it
        tmp_.write("defaults/hlx-defaults.ini", "net_low_speed_seconds=45\n");
        tmp_.write("defaults/update-signing.pub",
                   "# the key update lists are signed with\n  " + std::string(64, 'a') + "  \n");
        ::setenv("HLX_DEFAULTS_FILE", (tmp_.path() / "defaults/hlx-defaults.ini").c_str(), 1);
        reloadProgramDefaults();
    }
    void TearDown() override
    {
        ::unsetenv("HLX_REGISTRY_DIR");
        ::unsetenv("HLX_DEFAULTS_FILE");
        reloadProgramDefaults();
    }
    void set(const char* name, const std::string& value)
    {
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, name, value);
    }
    hlxtest::TempDir tmp_;
};

TEST_F(NetSettings, DefaultsThenTheDefaultsFileThenTheKeyStore)
{
    TransferLimits u = updateTransferLimits();
    EXPECT_EQ(u.connectTimeoutMs, 10000);
    EXPECT_EQ(u.lowSpeedBytes, 100);
    EXPECT_EQ(u.lowSpeedSeconds, 45); // from the defaults file
    EXPECT_EQ(u.maxBytes, 536870912LL);
    EXPECT_EQ(u.totalTimeoutMs, 1800000);
    TransferLimits g = geolocationLimits();
    EXPECT_EQ(g.maxBytes, 65536);
    EXPECT_EQ(g.totalTimeoutMs, 8000);
    EXPECT_EQ(g.connectTimeoutMs, 8000); // never longer than the whole request
    TransferLimits p = portalTransferLimits();
    EXPECT_EQ(p.maxBytes, 52428800);
    EXPECT_EQ(p.totalTimeoutMs, 60000);

    set("net_connect_timeout_ms", "2500");
    set("net_low_speed_seconds", "7");
    set("update_max_bytes", "1000");
    set("update_deadline_seconds", "-5"); // not a positive number: the default
    set("geolocation_timeout_ms", "abc");
    u = updateTransferLimits();
    EXPECT_EQ(u.connectTimeoutMs, 2500);
    EXPECT_EQ(u.lowSpeedSeconds, 7);
    EXPECT_EQ(u.maxBytes, 1000);
    EXPECT_EQ(u.totalTimeoutMs, 1800000);
    EXPECT_EQ(geolocationLimits().totalTimeoutMs, 8000);

    EXPECT_EQ(updateCaFile(), "");
    set("update_ca_file", " /etc/hlx/update-ca.pem ");
    EXPECT_EQ(updateCaFile(), "/etc/hlx/update-ca.pem");
}

TEST_F(NetSettings, GeolocationAddressIsHttpsUnlessSetWhole)
{
    EXPECT_EQ(geolocationUrl(), ""); // no host, no address: no request
    set("geolocation_host", "geo.example");
    EXPECT_EQ(geolocationUrl(), "https://geo.example/json");
    set("geolocation_url", " http://127.0.0.1:8080/json ");
    EXPECT_EQ(geolocationUrl(), "http://127.0.0.1:8080/json");
}

TEST_F(NetSettings, UpdateKeyFromTheFileBesideTheDefaultsUnlessSet)
{
    EXPECT_EQ(updatePublicKey(), std::string(64, 'a'));
    set("update_public_key", std::string(64, 'b'));
    EXPECT_EQ(updatePublicKey(), std::string(64, 'b'));
}

} // namespace
