#include "frame/random.h"

#include <chrono>
#include <mutex>
#include <random>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

MwcState mwcState;

// Multipliers a for which a * 2^32 - 1 and (a * 2^32 - 2) / 2 are both prime
// (the first four and the last are the program's historical entries).
const uint32_t mwcMultipliers[384] = {
    4055108289u, 4183291290u, 4066422669u, 4010830218u, 4179314445u, 4032448770u,
    4129543230u, 4153122414u, 4118208480u, 4072815195u, 4022411085u, 4119974055u,
    4106097393u, 4032012774u, 4095292608u, 4098694080u, 4141187970u, 4128944244u,
    4115092785u, 4077406203u, 4031089308u, 4055091990u, 4024228284u, 4039767294u,
    4101142638u, 4188774474u, 4001517729u, 4121176080u, 4093811658u, 4127296479u,
    4013140218u, 4068392025u, 4158144780u, 4123567140u, 4191388824u, 4075408209u,
    4003367703u, 4014709800u, 4037187384u, 4179606429u, 4189504548u, 4167768360u,
    4197214923u, 4063149219u, 4000095603u, 4178272383u, 4158896073u, 4155996165u,
    4098914118u, 4088337723u, 4052538024u, 4159253250u, 4176341673u, 4020702840u,
    4177379148u, 4079815188u, 4187056359u, 4036041189u, 4075276644u, 4014782394u,
    4191863268u, 4026523665u, 4084563000u, 4045670364u, 4062981348u, 4021176615u,
    4024487853u, 4145122695u, 4120206033u, 4156044495u, 4194682554u, 4195585890u,
    4139242233u, 4132515924u, 4071548160u, 4046615508u, 4002918654u, 4087195488u,
    4061454759u, 4081546080u, 4170158109u, 4074751539u, 4046948949u, 4191195555u,
    4098290028u, 4012916943u, 4128841275u, 4002098439u, 4171092150u, 4115089125u,
    4108300629u, 4041817683u, 4038812064u, 4089703320u, 4082284659u, 4108243578u,
    4038318879u, 4116618453u, 4178877099u, 4108564995u, 4073614635u, 4127225973u,
    4027769283u, 4155760119u, 4144199289u, 4031356470u, 4178489913u, 4007225640u,
    4012416135u, 4092447528u, 4145822745u, 4189478433u, 4054203873u, 4054018809u,
    4180385415u, 4114686378u, 4023318675u, 4152865659u, 4069914000u, 4031508438u,
    4147115670u, 4013077524u, 4196777109u, 4086825690u, 4122526974u, 4050270138u,
    4146906795u, 4189672500u, 4156933233u, 4011009108u, 4083361023u, 4149840843u,
    4072265328u, 4148081439u, 4080703605u, 4133212938u, 4134382824u, 4027378494u,
    4003339758u, 4121266560u, 4010301750u, 4156378560u, 4181117613u, 4125350325u,
    4032464388u, 4062963120u, 4108717500u, 4012947093u, 4064581983u, 4045534179u,
    4000279485u, 4040997345u, 4075926375u, 4169898480u, 4039578570u, 4000279269u,
    4111103088u, 4125539013u, 4045058409u, 4075007994u, 4122837564u, 4126609518u,
    4035050925u, 4090980465u, 4018067493u, 4197849180u, 4124541624u, 4063102044u,
    4179469944u, 4039776294u, 4107783435u, 4000473840u, 4191659160u, 4047769944u,
    4073270970u, 4137146040u, 4103085735u, 4109357439u, 4063116993u, 4058486610u,
    4163100975u, 4047589335u, 4078176528u, 4152995238u, 4150889244u, 4090472505u,
    4093034148u, 4172217444u, 4014765429u, 4002808689u, 4163793408u, 4046554413u,
    4038271908u, 4142173629u, 4121969445u, 4145240823u, 4175287605u, 4119383904u,
    4019120175u, 4086250563u, 4044794775u, 4160143365u, 4058737173u, 4158813468u,
    4008153294u, 4158427215u, 4081214094u, 4019403360u, 4183267593u, 4157671320u,
    4095203199u, 4118836503u, 4191571623u, 4125645408u, 4108272810u, 4161419253u,
    4159264263u, 4140114198u, 4146291138u, 4008407424u, 4060031934u, 4061585130u,
    4161767589u, 4086776109u, 4151812299u, 4024821150u, 4190435940u, 4040789508u,
    4164723144u, 4186789605u, 4140523278u, 4177139925u, 4008144738u, 4096791648u,
    4032034719u, 4147837638u, 4141482135u, 4102877805u, 4009582314u, 4156904214u,
    4026525510u, 4179692163u, 4055543808u, 4008641154u, 4194794700u, 4087535343u,
    4100492199u, 4028241708u, 4021849518u, 4072468665u, 4039526685u, 4176798219u,
    4196519235u, 4011433683u, 4195780113u, 4102918695u, 4003875909u, 4154118834u,
    4119078243u, 4130539818u, 4148281464u, 4094951049u, 4001311839u, 4068767304u,
    4074016779u, 4107023523u, 4162857873u, 4088266545u, 4005201630u, 4072512123u,
    4018798143u, 4140956184u, 4011540480u, 4090679748u, 4070092320u, 4013512758u,
    4143790185u, 4033047555u, 4072041378u, 4139850909u, 4054192605u, 4080101025u,
    4064690484u, 4197015924u, 4148006169u, 4013958285u, 4152720078u, 4095997569u,
    4163857164u, 4043835144u, 4108524570u, 4120351443u, 4116390213u, 4106545029u,
    4063159320u, 4070735418u, 4148237379u, 4173513918u, 4120318635u, 4095496989u,
    4009134459u, 4144355055u, 4193994435u, 4180649418u, 4025642355u, 4134684270u,
    4152435210u, 4016951433u, 4190349759u, 4129874685u, 4180306443u, 4157161764u,
    4126010955u, 4087380018u, 4052702499u, 4016669580u, 4102655910u, 4176879348u,
    4052539410u, 4131699759u, 4101257919u, 4154221380u, 4073662320u, 4062568770u,
    4107917343u, 4148699463u, 4033478973u, 4179196749u, 4031882613u, 4143393009u,
    4154460873u, 4037217705u, 4049318493u, 4036185135u, 4138357674u, 4130556219u,
    4138153383u, 4174781880u, 4070028555u, 4132816854u, 4073707989u, 4111206030u,
    4112582445u, 4193999190u, 4092864063u, 4145234565u, 4026940779u, 4128035628u,
    4051705500u, 4097599770u, 4104119514u, 4138861968u, 4150325409u, 4002826575u,
    4063615755u, 4000656849u, 4007263599u, 4110042609u, 4040792703u, 4072036599u,
    4106543724u, 4173131523u, 4197035268u, 4014997035u, 4121470815u, 4193594583u,
    4097417358u, 4157761209u, 4077372075u, 4061045334u, 4002356679u, 4189307253u,
    4109683665u, 4084810539u, 4133815173u, 4062558414u, 4011182190u, 4123262895u,
    4102659210u, 4157621139u, 4021752729u, 4006693314u, 4159156335u, 4102323183u,
};

namespace {

std::mutex gMwcMutex; // guards mwcState: draws may come from more than one thread

// The program's own fixed constants.
constexpr uint32_t kDefaultA = 4294957665u; // not one of the table's multipliers
constexpr uint32_t kDefaultX = 0x6A09E667u;
constexpr uint32_t kDefaultC = 0x0BB67AE8u;
constexpr uint32_t kSeedBase = 0x9E3779B9u;  // a negative seed s gives x = kSeedBase - s
constexpr uint32_t kCarryAdd1 = 0x243F6A88u; // added into the carry at reseeding
constexpr uint32_t kCarryAdd2 = 0x85A308D3u;

uint32_t step(MwcState& s)
{
    uint64_t t = static_cast<uint64_t>(s.a) * s.x + s.c;
    s.x = static_cast<uint32_t>(t);
    s.c = static_cast<uint32_t>(t >> 32);
    return s.x;
}

void save(MwcState& s)
{
    s.savedA = s.a;
    s.savedX = s.x;
    s.savedC = s.c;
}

void defaultSeed(MwcState& s)
{
    s.seeded = 1;
    s.a = kDefaultA;
    s.x = kDefaultX;
    s.c = kDefaultC;
    save(s);
}

uint64_t timeStamp()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
#endif
}

void reseedFromCounters(MwcState& s)
{
    s.seeded = 1;
    s.work = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    uint32_t product = static_cast<uint32_t>(timeStamp()) * static_cast<uint32_t>(s.work);
    uint32_t rotated = (product << 1) | (product >> 31);
    s.a = mwcMultipliers[rotated % 384];
    std::random_device hw;
    s.x = static_cast<uint32_t>(timeStamp()) + static_cast<uint32_t>(hw());
    if (s.c == 0) {
        uint32_t w = static_cast<uint32_t>(s.work);
        uint32_t first = w + kCarryAdd1;
        uint32_t carry = first < w ? 1 : 0;
        s.c = first + kCarryAdd2 + carry;
    }
    if (s.c >= s.a - 1)
        s.c &= 0x7FFFFFFFu;
    step(s);
    save(s);
}

long double fraction(MwcState& s)
{
    if (!s.seeded)
        defaultSeed(s);
    uint32_t low = step(s);
    uint32_t high;
    while (true) {
        high = step(s) & 0x0FFFFFFFu;
        if (high < 0x0DE0B6B3u || (high == 0x0DE0B6B3u && low <= 0xA763FFFFu))
            break;
    }
    s.work = (static_cast<uint64_t>(high) << 32) | low;
    long double r = static_cast<long double>(s.work) * 1e-18L;
    if (s.signFlag && static_cast<int32_t>(step(s)) < 0)
        r = -r;
    s.lastValue = r;
    return r;
}

long double wholeNumber(MwcState& s, int32_t& low, int32_t high)
{
    if (!s.seeded)
        defaultSeed(s);
    uint32_t span;
    int32_t smaller;
    if (low > high) {
        span = static_cast<uint32_t>(low) - static_cast<uint32_t>(high);
        low = high;
        smaller = high;
    } else {
        span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low);
        smaller = low;
    }
    int32_t result;
    if (span == 0xFFFFFFFFu) {
        result = static_cast<int32_t>(step(s));
    } else {
        uint64_t n = static_cast<uint64_t>(span) + 1;
        uint32_t v = step(s);
        uint64_t num = (static_cast<uint64_t>(span) << 32) | static_cast<uint32_t>(v - span);
        result = static_cast<int32_t>(static_cast<int64_t>(smaller) + static_cast<int64_t>(num % n));
    }
    s.lastInteger = result;
    s.lastValue = result;
    return result;
}

} // namespace

long double mwcRandom()
{
    std::lock_guard lock(gMwcMutex);
    return fraction(mwcState);
}

long double mwcRandom(int32_t mode)
{
    std::lock_guard lock(gMwcMutex);
    MwcState& s = mwcState;
    if (mode < 0) {
        s.a = mwcMultipliers[(0ULL - static_cast<int64_t>(mode)) % 384];
        s.x = kSeedBase - static_cast<uint32_t>(mode);
        s.c = kDefaultC;
        save(s);
        s.seeded = 1;
        return fraction(s);
    }
    switch (mode) {
    case 0: return s.lastValue;
    case 1: reseedFromCounters(s); return 0;
    case 2: s.signFlag = ~s.signFlag; return 0;
    case 3: defaultSeed(s); return 0;
    case 4:
        if (!s.seeded) {
            defaultSeed(s);
        } else {
            s.a = s.savedA;
            s.x = s.savedX;
            s.c = s.savedC;
        }
        return 0;
    case 5: save(s); return 0;
    default: return fraction(s);
    }
}

long double mwcRandom(int32_t& low, int32_t& high)
{
    std::lock_guard lock(gMwcMutex);
    return wholeNumber(mwcState, low, high);
}

long double mwcRandomBetween(int32_t low, int32_t high)
{
    std::lock_guard lock(gMwcMutex);
    return wholeNumber(mwcState, low, high);
}
