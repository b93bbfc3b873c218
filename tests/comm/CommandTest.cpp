// The device commands' conversation rules: the reply timer and its retries, the access state, the version
// and identity checks, cancelling, the refusals of the packet layer and the internal errors.

#include "CommandTestSupport.h"
#include "FakePort.h"
#include "ImageTestSupport.h"

#include "comm/EventRecord.h"
#include "support/StringTable.h"
#include "support/TV_StringExc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Kind = CComunicaciones::Kind;

/// Runs one of the commands that need no job tree.
bool RunCommand(CComunicaciones& com, Kind kind)
{
    VersionInfo info;
    EventRecord events;
    int first = 0, second = 0, third = 0;
    switch (kind) {
    case Kind::Info:
        return com.PedirInfo(info);
    case Kind::ChangeCode:
        return com.CambiarCodigo(4321);
    case Kind::Records:
        return com.PedirRegistros(events, first, second, third);
    case Kind::ClearEvents:
        return com.BorrarEventos();
    case Kind::ClearTimes:
        return com.BorrarTiempos();
    case Kind::ClearConfiguration:
        return com.BorrarConfiguracion();
    default:
        ADD_FAILURE() << "not a command without a tree";
        return false;
    }
}

int Result(const CComunicaciones& com)
{
    return static_cast<int>(com.LastResult());
}

} // namespace

using CommandTimerTest = CommandFixture;

TEST_F(CommandTimerTest, SilentControllerGetsTheRequestFiveTimesThenTimeOut)
{
    const struct
    {
        Kind kind;
        char command;
    } cases[] = {{Kind::Info, 'v'}, {Kind::ClearConfiguration, 'g'}, {Kind::ClearEvents, 'v'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        device->requests.clear();
        port->retryHooks.clear();
        host.messages.clear();
        device->silent = [](const DeviceRequest&, size_t) { return true; };
        const int64_t start = queue.Now();

        EXPECT_FALSE(RunCommand(com, c.kind));

        EXPECT_EQ(Result(com), 2);
        EXPECT_EQ(device->Commands(), std::string(5, c.command));
        std::vector<int64_t> times;
        for (int64_t t : RequestTimes()) {
            times.push_back(t - start);
        }
        EXPECT_EQ(times, (std::vector<int64_t>{0, 4000, 8000, 12000, 16000}));
        // The retry hook comes before every resend, never before the first send.
        std::vector<int64_t> hooks;
        for (int64_t t : port->retryHooks) {
            hooks.push_back(t - start);
        }
        EXPECT_EQ(hooks, (std::vector<int64_t>{4000, 8000, 12000, 16000}));
        // The time-out is shown right after the fifth send.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Tiempo de espera agotado");
        EXPECT_EQ(host.messages[0].at - start, 16000);
        EXPECT_EQ(host.endedAt - start, 16000);
        EXPECT_EQ(queue.PendingTimers(), 0u);
    }
    EXPECT_EQ(port->retryResets, 3); // once at the start of each command
}

TEST_F(CommandTimerTest, RetriesAreCountedForTheWholeCommand)
{
    // Which requests the controller leaves unanswered, and when the configurator sends its requests.
    const struct
    {
        std::vector<size_t> dropped; ///< indexes of the requests left unanswered
        std::string commands;
        std::vector<int64_t> times;
        int result;
    } cases[] = {
        // One lost version request: the retry goes through, then everything is answered.
        {{0}, "vvd", {0, 4000, 4000}, 0},
        // One lost request in each step: two retries in all, still fine.
        {{0, 2}, "vvdd", {0, 4000, 4000, 8000}, 0},
        // The version answered at once, the clear order never: four resends of it and the time-out.
        {{1, 2, 3, 4, 5}, "vddddd", {0, 0, 4000, 8000, 12000, 16000}, 2},
        // One lost version request, then the clear order lost too: the allowance is used up sooner.
        {{0, 2, 3, 4, 5}, "vvdddd", {0, 4000, 4000, 8000, 12000, 16000}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        device->requests.clear();
        const int64_t start = queue.Now();
        device->silent = [&c](const DeviceRequest&, size_t index) {
            return std::find(c.dropped.begin(), c.dropped.end(), index) != c.dropped.end();
        };
        EXPECT_EQ(com.BorrarEventos(), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
        EXPECT_EQ(device->Commands(), c.commands);
        std::vector<int64_t> times;
        for (int64_t t : RequestTimes()) {
            times.push_back(t - start);
        }
        EXPECT_EQ(times, c.times);
    }
}

TEST_F(CommandTimerTest, TimeOutInALaterStepRunsThatStepAgain)
{
    // The packet request is lost once: the retry asks for packet 1 again, not for the version.
    device->silent = [](const DeviceRequest& request, size_t index) {
        return request.command == 'b' && index == 1;
    };
    device->packets[0][0] = 1;
    device->packets[1][0] = 2;
    auto job = BuildJobTree(Edition::BAS, image_test::ShippedDefinition(Edition::BAS));
    EXPECT_TRUE(com.RecibirConfiguracion(*job));
    EXPECT_EQ(device->Commands(), "vbbb");
    ASSERT_EQ(device->requests.size(), 4u);
    EXPECT_EQ(device->requests[1].data, Bytes{1});
    EXPECT_EQ(device->requests[2].data, Bytes{1});
    EXPECT_EQ(device->requests[3].data, Bytes{2});
    EXPECT_EQ(port->retryHooks.size(), 1u);
}

TEST_F(CommandTimerTest, RejectedFramesAreLeftToTheTimer)
{
    // Every answer is addressed to another host: the parser drops each one, the timer resends.
    device->linkCodes = LinkCodes{'x', 'o'};
    EXPECT_FALSE(com.BorrarTiempos());
    EXPECT_EQ(Result(com), 2);
    EXPECT_EQ(device->Commands(), "vvvvv");
    EXPECT_EQ(com.Messages().Count(), 5);
    EXPECT_EQ(com.Messages().Lines().back(), "Error: El código de origen del paquete no es correcto.");
}

using CommandAccessTest = CommandFixture;

TEST_F(CommandAccessTest, TheCodeIsAskedOnceAndSentInEveryRequest)
{
    host.defaultCode = 1234;
    EXPECT_TRUE(com.BorrarEventos());
    EXPECT_TRUE(com.BorrarTiempos());
    EXPECT_EQ(host.codePrompts, 1);
    for (const DeviceRequest& request : device->requests) {
        EXPECT_EQ(request.code, 1234);
    }
    EXPECT_TRUE(com.Access().Granted());
    EXPECT_FALSE(com.Access().Entered());
    EXPECT_EQ(com.Access().Failures(), 0);
}

TEST_F(CommandAccessTest, CancelledPromptEndsSilentlyWithAccessDenied)
{
    host.defaultCode = std::nullopt;
    EXPECT_FALSE(com.BorrarEventos());
    EXPECT_EQ(Result(com), 5);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.runs, 0);
    EXPECT_TRUE(device->requests.empty());
    EXPECT_EQ(port->opens, 1);
    EXPECT_EQ(port->closes, 1);
}

TEST_F(CommandAccessTest, AHeldPortStaysOpenBetweenCommandsAndClosesWhenTheHoldGoes)
{
    {
        const CComunicaciones::PortHold hold(com);
        EXPECT_TRUE(com.BorrarEventos());
        EXPECT_TRUE(com.BorrarTiempos());
        EXPECT_EQ(port->closes, 0);
        {
            // A hold inside another leaves the closing to the outer one.
            const CComunicaciones::PortHold inner(com);
        }
        EXPECT_EQ(port->closes, 0);
    }
    EXPECT_EQ(port->closes, 1);
    // Without a hold, every command closes the port again.
    EXPECT_TRUE(com.BorrarEventos());
    EXPECT_EQ(port->closes, 2);
}

TEST_F(CommandAccessTest, RefusedCodesUntilThePromptIsNoLongerOffered)
{
    host.defaultCode = 1111; // wrong every time
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        host.messages.clear();
        EXPECT_FALSE(com.BorrarEventos());
        EXPECT_EQ(Result(com), 5);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "Acceso Denegado - Código erróneo.");
        EXPECT_EQ(host.codePrompts, attempt);
        EXPECT_EQ(com.Access().Failures(), attempt);
        EXPECT_FALSE(com.Access().Granted());
        EXPECT_FALSE(com.Access().Entered());
        EXPECT_EQ(com.Connected().controller, VersionInfo::kUnknown);
    }
    EXPECT_TRUE(com.Access().Locked());

    // The fifth command: no prompt, nothing sent, no message.
    const size_t sent = device->requests.size();
    host.messages.clear();
    VersionInfo info;
    EXPECT_FALSE(com.PedirInfo(info));
    EXPECT_EQ(Result(com), 5);
    EXPECT_EQ(host.codePrompts, 4);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(device->requests.size(), sent);

    // Clearing the configuration still runs; the controller refuses the old code.
    EXPECT_FALSE(com.BorrarConfiguracion());
    EXPECT_EQ(Result(com), 5);
    EXPECT_EQ(device->requests.back().command, 'g');
    EXPECT_EQ(com.Access().Failures(), 5);

    // Once a reply accepts the code the prompt comes back.
    device->accessCode = 1111;
    EXPECT_TRUE(com.BorrarConfiguracion());
    EXPECT_EQ(com.Access().Failures(), 0);
    EXPECT_TRUE(com.Access().Granted());
    EXPECT_FALSE(com.Access().Locked());
}

TEST_F(CommandAccessTest, RefusalInALaterStepEndsTheCommandToo)
{
    device->answerFor = [](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
        if (request.command == 'c') {
            return Bytes{'c', 'x'};
        }
        return std::nullopt;
    };
    EventRecord events;
    int a = 0, b = 0, c = 0;
    EXPECT_FALSE(com.PedirRegistros(events, a, b, c));
    EXPECT_EQ(Result(com), 5);
    EXPECT_EQ(device->Commands(), "vc");
    EXPECT_EQ(com.Access().Failures(), 1);
}

TEST_F(CommandAccessTest, ClearConfigurationSendsAtOnceWithoutVersionOrPrompt)
{
    device->accessCode = 0;
    EXPECT_TRUE(com.BorrarConfiguracion());
    EXPECT_EQ(host.codePrompts, 0);
    EXPECT_EQ(device->Commands(), "g");
    EXPECT_EQ(device->requests[0].code, 0); // no code entered yet
    EXPECT_EQ(host.progress, (std::vector<std::string>{LoadText(35427), LoadText(35428)}));
}

TEST_F(CommandAccessTest, ChangedCodeIsUsedFromThenOn)
{
    EXPECT_TRUE(com.CambiarCodigo(4321));
    EXPECT_EQ(device->Commands(), "vw");
    EXPECT_EQ(device->requests[1].data, (Bytes{0x10, 0xE1}));
    EXPECT_EQ(com.Access().Code(), 4321);
    EXPECT_TRUE(com.Access().Entered());
    EXPECT_TRUE(com.BorrarEventos());
    EXPECT_EQ(device->requests.back().code, 4321);
    EXPECT_EQ(host.codePrompts, 1);
}

TEST_F(CommandAccessTest, CodeChangeReplies)
{
    const struct
    {
        Bytes reply;
        int result;
    } cases[] = {
        {{'o'}, 0}, {{'d'}, 12}, {{'o', 'o'}, 10},
        {{}, 10},   {{'?'}, 2}, // not a letter of the protocol: the request goes out again until the time-out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.reply));
        device->requests.clear();
        device->answerFor = [&c](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
            if (request.command != 'w') {
                return std::nullopt;
            }
            Bytes reply{'w', 'v'};
            reply.insert(reply.end(), c.reply.begin(), c.reply.end());
            return reply;
        };
        const uint16_t before = com.Access().Code();
        EXPECT_EQ(com.CambiarCodigo(2222), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
        EXPECT_EQ(com.Access().Code(), c.result == 0 ? 2222 : before);
        if (c.result == 2) {
            // Each retry checks the version reply again and resends the new code.
            EXPECT_EQ(device->Commands(), "vwwwww");
        }
        device->accessCode = com.Access().Code();
    }
}

using CommandIdentityTest = CommandFixture;

TEST_F(CommandIdentityTest, OtherFamilyIsRefusedWithAWarning)
{
    const struct
    {
        int selected;
        const char* family;
        char identity;
    } cases[] = {
        {3, "BRN73", 'C'}, // the coordinator answers while car 3 is selected
        {0, "LMR73", '3'}, // a car controller answers while the coordinator is selected
        {0, "LMR73", '9'}, // a car controller of another number counts as a car
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        host.messages.clear();
        device->requests.clear();
        com.SeleccionarControlador(c.selected);
        device->family = c.family;
        device->identity = c.identity;
        EXPECT_FALSE(com.BorrarEventos());
        EXPECT_EQ(Result(com), 3);
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, LoadText(35401));
        EXPECT_EQ(host.messages[0].kind, CommandHost::MessageKind::Warning);
        EXPECT_EQ(host.messages[0].caption, "Atención");
        EXPECT_EQ(host.messages[1].text, "No está conectado al equipo correcto");
        EXPECT_TRUE(host.questions.empty());
        EXPECT_EQ(device->Commands(), "v");
    }
}

TEST_F(CommandIdentityTest, MismatchIsAskedOnlyWithAJobOpen)
{
    const struct
    {
        bool jobOpen;
        int serial;
        char identity;
        bool answer;
        bool asked;
        int result;
        const char* differs; // what the question says does not match
    } cases[] = {
        {true, 77, '3', false, false, 0, ""},  // the expected controller
        {false, 78, '3', false, false, 0, ""}, // another job, none open: silently on
        {true, 78, '3', true, true, 0,
         "Número de obra: 00077 en la obra abierta, 00078 en el equipo\r\n"}, // Yes on
        {true, 78, '3', false, true, 3,
         "Número de obra: 00077 en la obra abierta, 00078 en el equipo\r\n"},                // No
        {true, 77, '4', false, true, 3, "Cabina: 3 en la obra abierta, 4 en el equipo\r\n"}, // another car
        {false, 77, '4', false, false, 0, ""},
        {true, 78, '4', false, true, 3, // both differ: both are named
         "Número de obra: 00077 en la obra abierta, 00078 en el equipo\r\nCabina: 3 en la obra abierta, 4 en "
         "el "
         "equipo\r\n"},
        {true, 77, '8', true, true, 0, ""}, // another number, no car: only the statement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobOpen << " " << c.serial << " " << c.identity);
        host.questions.clear();
        host.answers = {c.answer};
        device->requests.clear();
        com.SetJobOpen(c.jobOpen);
        device->serial = c.serial;
        device->identity = c.identity;
        EXPECT_EQ(com.BorrarTiempos(), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
        EXPECT_EQ(host.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            // Message 35402 with both numbers between its statement and its question.
            EXPECT_EQ(host.questions[0].text, std::string("El equipo no coincide con el esperado\r\n") +
                                                  c.differs + "¿Está seguro que desea continuar?");
            EXPECT_EQ(host.questions[0].caption, "Atención");
        }
        EXPECT_EQ(device->Commands(), c.result == 0 ? "vf" : "v");
    }
}

TEST_F(CommandIdentityTest, QuestionIsAskedAgainAfterEveryTimeOut)
{
    device->serial = 78;
    host.defaultAnswer = true;
    device->silent = [](const DeviceRequest& request, size_t) { return request.command == 'd'; };
    EXPECT_FALSE(com.BorrarEventos());
    EXPECT_EQ(Result(com), 2);
    EXPECT_EQ(device->Commands(), "vddddd");
    EXPECT_EQ(host.questions.size(), 5u);
}

TEST_F(CommandIdentityTest, CarOfAnotherEditionIsRefusedExceptForTheInformation)
{
    device->major = 25; // an HV car controller, the configurator runs BAS
    EXPECT_FALSE(com.BorrarEventos());
    EXPECT_EQ(Result(com), 3);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"No está conectado al equipo correcto"}));
    EXPECT_EQ(com.Connected().controller, VersionInfo::kUnknown);

    VersionInfo info;
    EXPECT_TRUE(com.PedirInfo(info));
    EXPECT_EQ(info.major, 25);
    EXPECT_EQ(info.controller, 3);

    // The coordinator is not held to the edition.
    com.SeleccionarControlador(0);
    device->family = "BRN73";
    device->identity = 'C';
    device->major = 99;
    EXPECT_TRUE(com.BorrarEventos());
}

TEST_F(CommandIdentityTest, InformationAcceptsAnyControllerAndFillsTheRecord)
{
    com.SeleccionarControlador(3);
    device->family = "BRN73";
    device->identity = 'C';
    device->serial = 0x1234;
    device->major = 16;
    device->minor = 7;
    VersionInfo info;
    EXPECT_TRUE(com.PedirInfo(info));
    EXPECT_EQ(info.controller, 0);
    EXPECT_EQ(info.serial, 0x1234);
    EXPECT_EQ(info.major, 16);
    EXPECT_EQ(info.minor, 7);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.progress, (std::vector<std::string>{LoadText(35407), LoadText(35408), LoadText(35409)}));
}

TEST_F(CommandIdentityTest, BadVersionReplies)
{
    const struct
    {
        Bytes data;
        int result;
    } cases[] = {
        {VersionData(15, 1, "LMR73", 77, '3'), 0},
        {Bytes(12, '0'), 10},
        {Bytes(14, '0'), 10},
        {VersionData(15, 1, "XYZ73", 77, '3'), 11},
        {VersionData(15, 1, "BRN73", 77, '1'), 11}, // a coordinator must say 'C'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.data));
        device->answerFor = [&c](const DeviceRequest& request, size_t) -> std::optional<Bytes> {
            Bytes reply{request.command, 'v'};
            reply.insert(reply.end(), c.data.begin(), c.data.end());
            return reply;
        };
        VersionInfo info;
        EXPECT_EQ(com.PedirInfo(info), c.result == 0);
        EXPECT_EQ(Result(com), c.result);
    }
}

using CommandEndTest = CommandFixture;

TEST_F(CommandEndTest, CancelInAnyStep)
{
    // The controller answers slowly, so that the user can press Cancel while each request waits.
    device->delayMs = 1000;
    device->packets[0][0] = 1;
    device->packets[1][0] = 2;
    auto job = BuildJobTree(Edition::BAS, image_test::ShippedDefinition(Edition::BAS));
    const struct
    {
        Kind kind;
        size_t cancelAfter; ///< requests sent before the user cancels
    } cases[] = {
        {Kind::Info, 1},    {Kind::ClearConfiguration, 1},   {Kind::Records, 1},           {Kind::Records, 2},
        {Kind::Records, 3}, {Kind::ReceiveConfiguration, 3}, {Kind::SendConfiguration, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " after " << c.cancelAfter);
        device->requests.clear();
        host.messages.clear();
        host.cancelWhen = [&] { return device->requests.size() >= c.cancelAfter; };
        bool ok;
        if (c.kind == Kind::ReceiveConfiguration) {
            ok = com.RecibirConfiguracion(*job);
        } else if (c.kind == Kind::SendConfiguration) {
            ok = com.EnviarConfiguracion(*job);
        } else {
            ok = RunCommand(com, c.kind);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(Result(com), 8);
        EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Comando cancelado por el usuario."}));
        EXPECT_EQ(device->requests.size(), c.cancelAfter);
        EXPECT_FALSE(com.ReplyPending());
        EXPECT_FALSE(com.IsRunning());
        EXPECT_EQ(queue.PendingTimers(),
                  1u); // only the controller's late answer, which finds the line closed
        queue.Advance(1000);
    }
    host.cancelWhen = nullptr;
    EXPECT_TRUE(com.BorrarEventos()); // nothing of the cancelled commands is left over
}

TEST_F(CommandEndTest, PortNotOpen)
{
    // No port at all, and a port that does not open (a modem without a call).
    const char* texts[] = {"none", "closed"};
    for (const char* what : texts) {
        SCOPED_TRACE(what);
        if (std::string(what) == "none") {
            com.AsignarPuerto(nullptr);
        } else {
            class DeadPort : public FakePort
            {
            public:
                void Open() override { ++opens; }
            };
            auto dead = std::make_unique<DeadPort>();
            dead->open = false;
            com.AsignarPuerto(std::move(dead));
        }
        host.messages.clear();
        EXPECT_FALSE(com.BorrarEventos());
        EXPECT_EQ(Result(com), 4);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "El puerto no ha sido abierto.");
        EXPECT_FALSE(host.messagesWhileRunning[0]);
        EXPECT_EQ(host.runs, 0);
        EXPECT_EQ(host.codePrompts, 0);
    }
}

TEST_F(CommandEndTest, PortThatCannotSendEndsWithCannotTransmit)
{
    // The line drops after the version reply: the next request is refused by the packet layer.
    host.onProgress = [&](const std::string& text) {
        if (text == LoadText(35409)) {
            port->LoopbackPort::Close();
        }
    };
    EXPECT_FALSE(com.BorrarEventos());
    EXPECT_EQ(Result(com), 1);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"No se puede transmitir"}));
    ASSERT_GE(com.Messages().Lines().size(), 1u);
    EXPECT_EQ(com.Messages().Lines().back(), "No se puede enviar si el puerto no está abierto.");
}

TEST_F(CommandEndTest, SecondSendWhileAReplyIsPendingIsRefused)
{
    // Something else sent a frame while the step ran: the step's own request is refused.
    host.onProgress = [&](const std::string& text) {
        if (text == LoadText(35409)) {
            EXPECT_TRUE(com.SendPacket(Bytes{'v', 0, 0}));
        }
    };
    EXPECT_FALSE(com.BorrarEventos());
    EXPECT_EQ(Result(com), 1);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"No se puede transmitir"}));
    EXPECT_EQ(com.Messages().Lines().back(), "No se puede enviar con una recepción en progreso.");
    EXPECT_EQ(device->Commands(), "vv"); // the one sent from outside, not the clear order
}

TEST_F(CommandEndTest, InternalErrors)
{
    // A command number outside the table.
    port->Open();
    EXPECT_EQ(com.Ejecutar(8), CommandResult::UnknownCommand);
    port->Close();
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Error interno: Comando 8 desconocido."}));
    EXPECT_TRUE(device->requests.empty());

    // A step outside the command's table, reached while the version request waits.
    host.messages.clear();
    host.onProgress = [&](const std::string& text) {
        if (text == LoadText(35408)) {
            com.SetStep(9);
        }
    };
    VersionInfo info;
    EXPECT_FALSE(com.PedirInfo(info));
    EXPECT_EQ(Result(com), 7);
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{"Error interno: Paso 9 desconocido para el comando 0."}));
}

TEST_F(CommandEndTest, ExceptionFromThePortLeavesThroughThePublicOperation)
{
    // Opening fails.
    port->throwOnOpen = true;
    EXPECT_THROW(com.BorrarEventos(), TV_BaseExc);
    EXPECT_EQ(com.Messages().Lines().back(), "No se pudo abrir el puerto loopback");
    EXPECT_EQ(port->closes, 0);
    port->throwOnOpen = false;

    // The retry hook fails during a time-out: the run ends, the port stays open.
    device->silent = [](const DeviceRequest&, size_t) { return true; };
    port->throwOnRetry = true;
    try {
        com.BorrarEventos();
        ADD_FAILURE() << "no exception";
    } catch (const TV_BaseExc& e) {
        EXPECT_EQ(e.Text(), "El puerto dejó de responder");
    }
    EXPECT_EQ(com.Messages().Lines().back(), "El puerto dejó de responder");
    EXPECT_FALSE(com.IsRunning());
    EXPECT_EQ(port->closes, 0);
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(queue.PendingTimers(), 0u);
    EXPECT_TRUE(host.messages.empty()); // the caller shows the exception's text

    // The next command runs normally.
    port->throwOnRetry = false;
    device->silent = nullptr;
    EXPECT_TRUE(com.BorrarEventos());
}

TEST_F(CommandEndTest, PortInstallation)
{
    auto first = std::make_unique<FakePort>();
    FakePort* firstPort = first.get();
    com.AsignarPuerto(std::move(first));
    EXPECT_EQ(firstPort->creates, 1);
    EXPECT_EQ(firstPort->Receiver(), &com);
    EXPECT_EQ(com.GetPort(), firstPort);

    // A port that fails to be created leaves the old one in place.
    class FailingPort : public FakePort
    {
    public:
        void Create() override { throw TV_StringExc("No se pudo crear el puerto"); }
    };
    EXPECT_THROW(com.AsignarPuerto(std::make_unique<FailingPort>()), TV_BaseExc);
    EXPECT_EQ(com.Puerto(), firstPort);
    EXPECT_EQ(firstPort->destroys, 0);

    // Replacing it destroys it; null leaves the layer without a port.
    int destroys = 0;
    class WatchedPort : public FakePort
    {
    public:
        explicit WatchedPort(int& destroys) : m_destroys(destroys) {}
        void Destroy() override { ++m_destroys; }

    private:
        int& m_destroys;
    };
    com.AsignarPuerto(std::make_unique<WatchedPort>(destroys));
    com.AsignarPuerto(nullptr);
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(com.Puerto(), nullptr);
    EXPECT_EQ(com.GetPort(), nullptr);
}

TEST_F(CommandEndTest, SelectionSetsTheLinkCodes)
{
    for (int index = 0; index <= 6; ++index) {
        EXPECT_TRUE(com.SeleccionarControlador(index));
        EXPECT_EQ(com.Controlador(), index);
        EXPECT_EQ(com.HostCode(), index == 0 ? 'd' : 'c');
        EXPECT_EQ(com.DeviceCode(), index == 0 ? 'p' : 'o');
    }
}
