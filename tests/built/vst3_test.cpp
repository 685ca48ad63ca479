/*
 * Talks to the VST3 binary through the SDK's interfaces, as a host would, and checks what they
 * promise. The first tests load the bare module to examine its factory and the reference counts of
 * the objects it makes. The rest share a fixture that holds one plugin and refers to its
 * component, processor and controller. They check buses, MIDI mapping, value conversion and the
 * error codes for bad arguments.
 */
#include "host/vst3_plugin.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstnoteexpression.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <random>
#include <set>

namespace tavrin::test {
namespace {

using namespace host;
using namespace host::sdk;

TEST(Vst3Factory, DescribesOneClassThroughAllThreeInterfaces) {
    const Vst3Module module(TAVRIN_VST3_PATH);
    const auto factory = query<IPluginFactory3>(module.factory(), IPluginFactory3_iid);
    // Both factories are alive while their addresses are compared, so each call must have made an
    // object of its own.
    EXPECT_NE(module.factory().get(), module.factory().get());
    PFactoryInfo maker;
    ASSERT_EQ(factory->getFactoryInfo(&maker), kResultOk);
    EXPECT_STREQ(maker.vendor, "Tavrin Audio");
    EXPECT_EQ(factory->countClasses(), 1);

    PClassInfo2 narrow;
    ASSERT_EQ(query<IPluginFactory2>(factory, IPluginFactory2_iid)->getClassInfo2(0, &narrow),
              kResultOk);
    // A class id is 16 bytes with no terminating zero, hence the explicit length.
    EXPECT_EQ(std::string(narrow.cid, 16), "TavrinSynthPlug1");
    EXPECT_STREQ(narrow.category, kVstAudioEffectClass);
    EXPECT_STREQ(narrow.subCategories, PlugType::kInstrumentSynth);

    PClassInfoW wide;
    // With one class, index 1 is the first one out of range.
    EXPECT_EQ(factory->getClassInfoUnicode(1, &wide), kInvalidArgument);
    ASSERT_EQ(factory->getClassInfoUnicode(0, &wide), kResultOk);
    EXPECT_EQ(to_utf8(wide.name), "Tavrin");
    EXPECT_EQ(to_utf8(wide.version), "0.1.0");
}

TEST(Vst3Factory, RefusesAnotherClassOrInterface) {
    const Vst3Module module(TAVRIN_VST3_PATH);
    const IPtr<IPluginFactory> factory = module.factory();
    // Pointing made at itself gives it a value that no refused call would write, neither null nor
    // an object, so the check below shows that it was left untouched.
    void* made = &made;
    EXPECT_EQ(factory->createInstance("TavrinSynthPlug2", IComponent_iid, &made), 2);
    EXPECT_EQ(factory->createInstance(nullptr, IComponent_iid, &made), 2);
    EXPECT_EQ(factory->createInstance("TavrinSynthPlug1", IComponent_iid, nullptr), 2);
    EXPECT_EQ(made, &made);
    EXPECT_EQ(factory->createInstance("TavrinSynthPlug1", IBStream_iid, &made), 2);
}

// AddressSanitizer is the other half of this test.
TEST(Vst3References, MayBeReleasedInAnyOrder) {
    // Eight instances are made, and each leaves its factory and eight interface pointers in held.
    // The component variables end with the loop, so afterwards held alone keeps the instances
    // alive.
    const Sandbox sandbox;
    const Vst3Module module(TAVRIN_VST3_PATH);
    Vst3Handler handler;
    std::vector<IPtr<FUnknown>> held;
    for (int count = 0; count < 8; ++count) {
        const IPtr<IPluginFactory> factory = module.factory();
        const IPtr<IComponent> component = Vst3Module::create(*factory);
        held.emplace_back(factory.get());
        for (const auto* iid : {IPluginBase_iid, IComponent_iid, IAudioProcessor_iid,
                                IEditController_iid, IMidiMapping_iid, IUnitInfo_iid,
                                INoteExpressionController_iid, IProcessContextRequirements_iid}) {
            held.push_back(query<FUnknown>(component, iid));
            // COM's identity rule: asking any interface of an object for FUnknown gives the same
            // pointer, which is how a host can tell that two interfaces belong together.
            EXPECT_EQ(query<FUnknown>(held.back(), FUnknown_iid).get(),
                      query<FUnknown>(component, FUnknown_iid).get());
        }
        query<IEditController>(component, IEditController_iid)->setComponentHandler(&handler);
        // Eight references in held and the one in component make 9, so one more gives 10. The
        // temporary pointers from the queries are already released.
        EXPECT_EQ(component->addRef(), 10U);
        EXPECT_EQ(component->release(), 9U);
    }
    // One reference of the handler's own and one for each of the 8 controllers.
    EXPECT_EQ(handler.references, 9U);

    // Mixing all instances lets a factory go before or after its component, and lets any interface
    // be the last one released.
    std::shuffle(held.begin(), held.end(), std::mt19937(3));
    held.clear();
    // Back at 1, which shows that each controller let go of the handler when it was destroyed.
    EXPECT_EQ(handler.references, 1U);
}

class Vst3 : public testing::Test {
protected:
    Sandbox sandbox;
    // Members are initialized in the order they are declared, so the plugin must stand before the
    // three references taken from it.
    Vst3Plugin plugin{TAVRIN_VST3_PATH};
    IComponent& component = plugin.component();
    IAudioProcessor& processor = plugin.processor();
    IEditController& controller = plugin.controller();
};

TEST_F(Vst3, TakesNotesAndGivesStereoOnceItKnowsTheRate) {
    // No setupProcessing has come before, so there is no sample rate to activate with.
    EXPECT_NE(component.setActive(true), kResultOk);
    EXPECT_EQ(component.getBusCount(kAudio, kInput), 0);
    EXPECT_EQ(component.getBusCount(kEvent, kOutput), 0);
    BusInfo bus{};
    ASSERT_EQ(component.getBusInfo(kEvent, kInput, 0, bus), kResultOk);
    EXPECT_EQ(to_utf8(bus.name), "Note Input");
    ASSERT_EQ(component.getBusInfo(kAudio, kOutput, 0, bus), kResultOk);
    EXPECT_EQ(bus.channelCount, 2);

    // The same variable first proposes mono, which is refused, and then receives the arrangement
    // still in force.
    SpeakerArrangement speakers = SpeakerArr::kMono;
    EXPECT_EQ(processor.setBusArrangements(nullptr, 0, &speakers, 1), kResultFalse);
    EXPECT_EQ(processor.getBusArrangement(kOutput, 0, speakers), kResultOk);
    EXPECT_EQ(speakers, SpeakerArr::kStereo);
    EXPECT_EQ(processor.canProcessSampleSize(kSample64), kResultFalse);
    // An infinite tail tells the host to keep processing after the last note instead of stopping
    // at a fixed time.
    EXPECT_EQ(processor.getTailSamples(), kInfiniteTail);
    EXPECT_EQ(query<IProcessContextRequirements>(&processor, IProcessContextRequirements_iid)
                  ->getProcessContextRequirements(),
              IProcessContextRequirements::kNeedTempo);
}

TEST_F(Vst3, MapsOnlyItsSixControlsToHiddenProxiesThatAreNotAutomatable) {
    const auto mapping = query<IMidiMapping>(&controller, IMidiMapping_iid);
    std::set<ParamID> mapped;
    for (int16 channel = 0; channel < 16; ++channel) {
        // The range runs past the 128 MIDI controllers because VST3 numbers channel pressure 128
        // and pitch bend 129.
        for (CtrlNumber number = 0; number < 132; ++number) {
            ParamID id = 0;
            if (mapping->getMidiControllerAssignment(0, channel, number, id) == kResultOk)
                mapped.insert(id);
        }
    }
    // A set counts an id once, so 96 entries mean that no two channels or controls share a proxy.
    ASSERT_EQ(mapped.size(), 6U * 16);
    ASSERT_EQ(controller.getParameterCount(), 245 + 6 * 16);
    // The proxies follow the 245 real parameters, at indexes 245 to 340.
    for (int32 index = 245; index < controller.getParameterCount(); ++index) {
        ParameterInfo info{};
        ASSERT_EQ(controller.getParameterInfo(index, info), kResultOk);
        // Erasing succeeds once for each id, so an unmapped or repeated proxy fails here.
        EXPECT_EQ(mapped.erase(info.id), 1U);
        // Comparing the whole of flags, not one bit, also rules out kCanAutomate.
        EXPECT_EQ(info.flags, ParameterInfo::kIsHidden);
        EXPECT_TRUE(to_utf8(info.title).starts_with("MIDI CC "));
    }
}

TEST_F(Vst3, ConvertsBetweenPlainAndNormalized) {
    // Exact comparison works since 1268.75 and 0.5 both have an exact binary form. Half way lies
    // far below 10000, so the scale up to 20000 is not a straight line.
    EXPECT_EQ(controller.normalizedParamToPlain(plugin.id_of(param::cutoff), 0.5), 1268.75);
    EXPECT_EQ(controller.plainParamToNormalized(plugin.id_of(param::cutoff), 1268.75), 0.5);
}

TEST_F(Vst3, AnswersANullOrOutOfRangeArgumentWithAnErrorCode) {
    const auto units = query<IUnitInfo>(&controller, IUnitInfo_iid);
    const auto mapping = query<IMidiMapping>(&controller, IMidiMapping_iid);
    const auto expressions =
        query<INoteExpressionController>(&controller, INoteExpressionController_iid);
    const ParamID cutoff = plugin.id_of(param::cutoff);
    BusInfo bus{};
    ParameterInfo parameter{};
    UnitInfo unit{};
    NoteExpressionTypeInfo expression{};
    // The last field is the sample rate, and 0 must be refused.
    ProcessSetup no_rate{kRealtime, kSample32, 64, 0};
    ProcessData negative;
    negative.numSamples = -1;
    SpeakerArrangement speakers = 0;
    ParamID id = 0;
    double value = 0;

    // Where a call takes an index, it is -1 or the first past the end, such as channel 16 or an
    // index equal to the count. The out arguments are valid wherever null is not itself the case
    // tested.
    const tresult results[] = {
        component.queryInterface(IComponent_iid, nullptr),
        component.getBusInfo(kAudio, kOutput, 1, bus),
        component.activateBus(kAudio, kInput, 0, true),
        component.setState(nullptr),
        component.getState(nullptr),
        processor.setBusArrangements(nullptr, 0, nullptr, 1),
        processor.getBusArrangement(kOutput, -1, speakers),
        processor.setupProcessing(no_rate),
        processor.process(negative),
        controller.getParameterInfo(-1, parameter),
        controller.getParameterInfo(controller.getParameterCount(), parameter),
        controller.getParamStringByValue(cutoff, 0, nullptr),
        controller.getParamValueByString(cutoff, nullptr, value),
        controller.setParamNormalized(12345, 0),
        mapping->getMidiControllerAssignment(0, 16, 1, id),
        units->getUnitInfo(units->getUnitCount(), unit),
        expressions->getNoteExpressionInfo(0, 0, expressions->getNoteExpressionCount(0, 0),
                                           expression),
    };
    // The loop takes references so that the address gives the position of the failing call,
    // counted from 0: 7 is setupProcessing.
    for (const tresult& result : results) EXPECT_EQ(result, kInvalidArgument) << &result - results;
}

} // namespace
} // namespace tavrin::test
