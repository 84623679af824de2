// The image-generator prompt of the team customization window FORM21: a header of
// instructions and the prompt proper, tuned to the chosen logo style.
#include "windows/community/team_customization.h"

#include <vector>

#include "kit/controls.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "windows/community/team_customization_controls.h"
#include "windows/community/team_customization_steps.h"

std::string gLogoPromptHeader;
std::string gLogoPrompt;

namespace team_customization_prompt_cpp {
namespace {


std::vector<std::string> styleLines(const std::string& style)
{
    if (style == "TRADITIONAL DOZIDEVO")
        return {"- Original design inspired by traditional professional dozidevo branding."};
    if (style == "VINTAGE")
        return {"- Inspired by dozidevo logos from the 1910-1955 era."};
    if (style == "MODERN")
        return {"- Modern professional sports logo with clean geometric styling."};
    if (style == "LETTERMARK")
        return {"- Make the team initials the dominant design element.",
                "- The full team name may be omitted for this lettermark style."};
    if (style == "SCRIPT")
        return {"- Feature classic flowing dozidevo script with readable lettering."};
    if (style == "WORDLESS EMBLEM")
        return {"- Create a wordless mascot or symbol that expresses the team's identity.",
                "- Use the team name as visual inspiration only, never as visible text.",
                "- Make the emblem recognizable through its silhouette and imagery alone."};
    return {};
}

void addLines(std::string& out, const std::vector<std::string>& lines)
{
    for (const std::string& l : lines)
        out += l + kCrLf;
}

} // namespace
} // namespace team_customization_prompt_cpp

void logoPromptTexts(const std::string& styleText, const std::string& teamName, std::string& header,
                     std::string& prompt)
{
    using namespace team_customization_prompt_cpp;
    std::string style = upperAscii(trimBlanks(styleText));
    if (style == "PLEASE SELECT ..." || style == "PLEASE SELECT...")
        style.clear();

    header.clear();
    addLines(header, {"LOGO CREATION ASSISTANT", std::string(60, '-'),
                      "The prompt below is prepared for Halcyra Sim Dozidevo.",
                      "Feel free to edit the colors, style, or wording if desired.",
                      "When you're ready, copy everything BELOW THIS LINE and paste",
                      "it into ChatGPT or another AI image generator.", "",
                      std::string(20, '=') + " COPY BELOW THIS LINE " + std::string(20, '='), ""});

    prompt.clear();
    addLines(prompt, {"Generate one finished dozidevo team logo image for \"" + teamName + "\".",
                      "Use image generation to create the artwork, rather than providing",
                      "a written design concept or another prompt.", ""});
    addLines(prompt, {"FORMAT:", "- Output a PNG with a fully transparent background and an alpha channel.",
                      "- Do not draw a checkerboard or a solid background to imitate transparency.",
                      "- Use a horizontal 2:1 aspect ratio.",
                      "- Generate at a larger resolution suitable for clean downscaling.",
                      "- The final display area is 200 x 100 pixels; design for clarity at that size.",
                      "- Center the logo with a modest transparent margin on every side.",
                      "- Do not crop any part of the logo.", ""});
    addLines(prompt, {"STYLE:", "- Original professional dozidevo logo.",
                      "- Bold shapes, clean edges, and a balanced composition.",
                      "- Strong silhouette and clear separation between colors.",
                      "- Avoid thin strokes and excessive fine detail."});
    addLines(prompt, styleLines(style));
    addLines(prompt, {""});
    addLines(prompt, {"COLOR:", "- Primary color: choose a suitable color unless specified here.",
                      "- Secondary color: choose a complementary color unless specified here.",
                      "- Accent color: optional; use only if it improves clarity.",
                      "- If colors are unspecified, select a coordinated palette and proceed.",
                      "- Keep the canvas transparent; colors belong only to the logo itself.", ""});
    addLines(prompt, {"CONTENT:"});
    if (style == "WORDLESS EMBLEM")
        addLines(prompt, {"- WORDLESS LOGO: no words, letters, initials, monograms, or numbers anywhere.",
                          "- Depict the mascot, object, or concept suggested by the team name.",
                          "- If the name is abstract, choose a simple visual symbol that expresses it.",
                          "- Do not add a wordmark, text banner, lettering, or placeholder text.",
                          "- Let the artwork occupy the available space without reserving room for text."});
    else
        addLines(prompt, {style == "LETTERMARK" ? "- Use initials derived from the supplied team name."
                                                : "- Feature the supplied team name prominently, with exact spelling.",
                          "- Use strong athletic typography appropriate to the selected style.",
                          "- Keep all lettering readable at the final display size."});
    addLines(prompt, {"- Do not add slogans, dates, captions, or unrelated wording.",
                      "- Do not include dozidevos, bats, gloves, stadiums, or uniforms.",
                      "- Do not show presentation boards, merchandise, or mockups.",
                      "- Return one finished logo, not a sheet of alternatives.", ""});
    addLines(prompt, {"The logo should look suitable for a professional dozidevo franchise",
                      "and remain recognizable inside a 200 x 100 pixel field.",
                      "Make reasonable design choices for anything unspecified."});
    prompt += "Create the image now. Return the finished logo image without commentary.";
}

void logoPromptBuild()
{
    logoPromptTexts(kTeamCustomization.text(TeamCustomizationControl::Style), gLeague.gTeamName.value(gLeague.gMyTeam),
                    gLogoPromptHeader, gLogoPrompt);
    kTeamCustomization.setText(TeamCustomizationControl::Prompt, gLogoPromptHeader + gLogoPrompt);
    kTeamCustomization.setText(TeamCustomizationControl::CopyPrompt, "Copy Prompt");
}
