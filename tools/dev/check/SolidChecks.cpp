// Solid boxes that stop shots, sight and walkers in the open air round their parts.

#include "dev/check/Check.h"
#include "engine/content/Content.h"

namespace dev {
namespace {

using namespace engine;

void checkLooseSolids(Findings& findings)
{
    for (const std::string& text : Content::usage().looseSolids)
        findings.note(text);
}

const Register<Check> check{{"solids", checkLooseSolids}};

} // namespace
} // namespace dev
