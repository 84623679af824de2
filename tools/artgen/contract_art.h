#pragma once
// The contract signing window's pictures, drawn from code: its banner
// (skn\banner_contracts.png) and the pictures of the signing, extension and
// renegotiation boxes for contract types 1 to 3 (skn\contract1.png to
// skn\contract3.png).
#include <string>

// Writes the pictures into dir's skn\ folder; returns how many.
int generateContractArtwork(const std::string& dir);
