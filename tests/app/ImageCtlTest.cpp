// vtx73ctl encode and decode, run as a user runs them.

#include "CtlRunner.h"

namespace {

// Turns jobs into packets written as hex with encode, puts such packets back into jobs with
// decode, and reads the results with get. A packet belongs to one equipment number and starts with
// its own packet number, which decode checks against --packet. Exit code 1 stands for a packet
// that does not exist or does not fit, and 2 for a wrong equipment number, a missing file or text
// that is not hex.
const std::string kCar3Door = "Configuración de obra\\Configuración particular de un controlador de "
                              "cabina\\2\\Puerta\\Intentos de cierre";
const std::string kSerial = "Configuración de obra\\Configuración general\\Número de serie";

class ImageCtlTest : public CtlTest
{
};

TEST_F(ImageCtlTest, EncodesTheTwoHundredBytesOfEachPacket)
{
    // 1234 is 0x04d2, whose two bytes differ, so a swapped byte order would show in the last
    // check.
    const std::string job = NewJob("obra.e73", 1234);
    for (const char* equipment : {"0", "1", "6"}) {
        for (const char* packet : {"1", "2"}) {
            CtlResult result = Run({"encode", "--equipment", equipment, "--packet", packet, job});
            ASSERT_EQ(result.exitCode, 0) << result.err;
            // Two hex digits for each of 200 bytes and one line break make 401.
            ASSERT_EQ(result.out.size(), 401u) << equipment << "/" << packet;
            EXPECT_EQ(result.out.back(), '\n');
            EXPECT_EQ(result.out.find_first_not_of("0123456789abcdef\n"), std::string::npos);
            EXPECT_EQ(result.out.substr(0, 2), std::string("0") + packet); // the packet number leads
        }
    }
    // The coordinator's packet 1 carries the job number as a word, high byte first.
    EXPECT_EQ(Run({"encode", "--equipment", "0", "--packet", "1", job}).out.substr(2, 4), "04d2");
}

TEST_F(ImageCtlTest, PacketsOtherThanOneAndTwoAreTheCommandsNegativeOutcome)
{
    const std::string job = NewJob("obra.e73");
    for (const char* packet : {"0", "3"}) {
        CtlResult result = Run({"encode", "--equipment", "1", "--packet", packet, job});
        EXPECT_EQ(result.exitCode, 1) << packet;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(Run({"encode", "--equipment", "7", "--packet", "1", job}).exitCode, 2);
    EXPECT_EQ(Run({"encode", "--equipment", "1", "--packet", "1", Path("absent.e73")}).exitCode, 2);
}

TEST_F(ImageCtlTest, DecodeCarriesTheValuesIntoANewOrAnExistingJob)
{
    const std::string source = NewJob("source.e73", 77);
    ASSERT_EQ(Run({"set", source, kCar3Door + "=7"}).exitCode, 0);
    // The hex keeps the line break that encode prints, so decode has to accept it at the end of
    // --hex.
    const std::string packet2 = Run({"encode", "--equipment", "3", "--packet", "2", source}).out;
    const std::string packet1 = Run({"encode", "--equipment", "0", "--packet", "1", source}).out;

    // Into a default job.
    ASSERT_EQ(Run({"decode", "--equipment", "3", "--packet", "2", "--hex", packet2, "-o", Path("fresh.e73")})
                  .exitCode,
              0);
    EXPECT_EQ(Run({"get", Path("fresh.e73"), kCar3Door}).out, "7\n");

    // Into an existing job, which keeps what the packet does not carry.
    const std::string target = NewJob("target.e73", 5);
    ASSERT_EQ(
        Run({"decode", "--equipment", "0", "--packet", "1", "--hex", packet1, target, "-o", Path("out.e73")})
            .exitCode,
        0);
    // 77 came with the packet. The 2 is the target's own value and not the 7 of the source,
    // because the coordinator's packet 1 does not carry car 3's door.
    EXPECT_EQ(Run({"get", Path("out.e73"), kSerial, kCar3Door}).out, "77\n2\n");
}

TEST_F(ImageCtlTest, DecodeRefusesAPacketOfAnotherNumberOrBadHex)
{
    const std::string job = NewJob("obra.e73");
    const std::string packet2 = Run({"encode", "--equipment", "1", "--packet", "2", job}).out;
    // packet2 starts with byte 02, which contradicts --packet 1.
    CtlResult refused =
        Run({"decode", "--equipment", "1", "--packet", "1", "--hex", packet2, "-o", Path("x.e73")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(Path("x.e73")));
    // The leading 02 is right this time, but two bytes are far from the 200 a packet has.
    CtlResult shortPacket =
        Run({"decode", "--equipment", "1", "--packet", "2", "--hex", "02ff", "-o", Path("x.e73")});
    EXPECT_EQ(shortPacket.exitCode, 1);
    CtlResult badHex =
        Run({"decode", "--equipment", "1", "--packet", "2", "--hex", "0g", "-o", Path("x.e73")});
    EXPECT_EQ(badHex.exitCode, 2);
    EXPECT_NE(badHex.err.find("hex"), std::string::npos);
}

} // namespace
