// A random valid job sent through the device commands to the controller simulator and received back:
// every value the two packets carry comes back as it went out, for every edition and every equipment.

#include "CommandTestSupport.h"
#include "ImageTestSupport.h"
#include "RandomJob.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/LoopbackPort.h"
#include "model/GeneralConfig.h"
#include "support/ManualEventQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using image_test::ImageCarriedPaths;
using image_test::ImageValueText;
using image_test::ItemAt;

class SendReceiveRoundTripTest : public ::testing::Test
{
protected:
    /// The simulator of `edition` on the loopback, the command layer accepting that edition.
    void Connect(Edition edition)
    {
        auto simulator = std::make_unique<ControllerSimulator>(edition);
        m_simulator = simulator.get();
        com.AsignarPuerto(std::make_unique<LoopbackPort>(queue, std::move(simulator)));
        com.SetEdition(edition);
    }

    /// Plugs the cable into `equipment` and selects it, as the technician does.
    void Select(int equipment)
    {
        m_simulator->PlugInto(equipment);
        com.SeleccionarControlador(equipment);
    }

    ManualEventQueue queue;
    TestCommandHost host{queue};
    CComunicaciones com{queue, host};
    ControllerSimulator* m_simulator = nullptr;
};

} // namespace

TEST_F(SendReceiveRoundTripTest, EveryCarriedValueComesBack)
{
    host.defaultCode = SimulatedController::kFactoryAccessCode;
    host.defaultAnswer = true; // the new controller does not hold the job yet
    for (Edition edition : kSelectableEditions) {
        const ProgramDefinition& definition = image_test::ShippedDefinition(edition);
        Connect(edition);
        for (int equipment = 0; equipment <= 6; ++equipment) {
            for (uint32_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(EditionName(edition) + " equipment " + std::to_string(equipment) + " seed " +
                             std::to_string(seed));
                const auto sent = MakeRandomJob(edition, definition,
                                                seed * 7907u + 100u * static_cast<uint32_t>(edition) +
                                                    static_cast<uint32_t>(equipment));
                Select(equipment);
                com.SetExpectedSerial(sent->General().SerialNumber().Value());
                com.SetJobOpen(true);
                host.messages.clear();
                ASSERT_TRUE(com.EnviarConfiguracion(*sent)) << testing::PrintToString(host.MessageTexts());

                // The controller now holds the job: receiving it asks nothing.
                host.questions.clear();
                auto received = BuildJobTree(edition, definition);
                ASSERT_TRUE(com.RecibirConfiguracion(*received))
                    << testing::PrintToString(host.MessageTexts());
                EXPECT_TRUE(host.questions.empty());
                EXPECT_EQ(com.Connected().serial, sent->General().SerialNumber().Value());

                size_t compared = 0;
                for (int packet : {1, 2}) {
                    for (const std::string& path : ImageCarriedPaths(*sent, equipment, packet)) {
                        EXPECT_EQ(ImageValueText(ItemAt(*received, path)),
                                  ImageValueText(ItemAt(*sent, path)))
                            << path;
                        ++compared;
                    }
                }
                EXPECT_GT(compared, 100u);
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_F(SendReceiveRoundTripTest, TheJobDocumentsDeviceSelectsTheEquipment)
{
    host.defaultCode = SimulatedController::kFactoryAccessCode;
    host.defaultAnswer = true;
    const ProgramDefinition& definition = image_test::ShippedDefinition(Edition::HV);
    Connect(Edition::HV);
    JobDeviceAdapter device(com);
    const auto sent = MakeRandomJob(Edition::HV, definition, 77);
    const int number = sent->General().SerialNumber().Value();

    device.SetJobNumber(number);
    EXPECT_EQ(device.JobNumber(), number);
    EXPECT_TRUE(com.JobOpen());
    m_simulator->PlugInto(4);
    ASSERT_TRUE(device.SendConfiguration(*sent, 4));
    EXPECT_EQ(com.Controlador(), 4);

    // Received by a configurator whose open job has another number: the job number is the controller's.
    device.SetJobNumber(number == 1 ? 2 : 1);
    auto received = BuildJobTree(Edition::HV, definition);
    ASSERT_TRUE(device.ReceiveConfiguration(*received, 4));
    EXPECT_EQ(device.JobNumber(), number);
    EXPECT_EQ(received->General().SerialNumber().Value(), number);
    device.SetJobNumber(5);
    EXPECT_EQ(device.JobNumber(), 5);

    // The cable on the coordinator while car 4 is asked for: the wrong family, nothing received.
    m_simulator->PlugInto(0);
    EXPECT_FALSE(device.ReceiveConfiguration(*received, 4));
    EXPECT_EQ(device.JobNumber(), 5);
}
