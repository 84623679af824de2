#pragma once
// The network settings: how long and how much the program's transfers may
// take, where the geolocation service is, and the key that signs updates.
// Each is a machine-wide setting (programSetting: the key store's value, else
// the defaults file's) with the default named here when neither holds one or
// the value is not a positive number.
//
//   net_connect_timeout_ms   10000   the TCP and TLS connect of any transfer
//   net_low_speed_bytes        100   a transfer slower than this many bytes a second ...
//   net_low_speed_seconds       30   ... for this long ends as stalled
//   update_ca_file                   PEM authorities for an update server that offers
//                                    TLS (FTPS); "" for the system's
//   update_max_bytes     536870912   the most one update file may hold
//   update_deadline_seconds   1800   one update file, start to end
//   geolocation_url                  default "https://" + geolocation_host + "/json";
//                                    no host and no address: no request
//   geolocation_max_bytes    65536   the largest answer of the service
//   geolocation_timeout_ms    8000   the whole request, start to end
//   portal_max_bytes      52428800   the largest portal picture
//   portal_timeout_ms        60000   one portal picture, start to end
//   update_public_key                the public key (64 hexadecimal digits) that
//                                    update lists are signed with; default the
//                                    file "update-signing.pub" beside the defaults file
#include <string>

#include "platform/transfer.h"

TransferLimits updateTransferLimits();
std::string updateCaFile();
TransferLimits geolocationLimits();
TransferLimits portalTransferLimits();
std::string geolocationUrl();
// The update signing key as 64 hexadecimal digits, "" when none is set.
std::string updatePublicKey();
