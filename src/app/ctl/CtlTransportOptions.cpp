// The serial and modem lines of the device commands of vtx73ctl.

#include "CtlTransportOptions.h"

#include "CtlValidators.h"

#include "comm/modem/TapiConstants.h"
#include "comm/modem/TapiListener.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/EventWait.h"
#include "comm/transport/Telephony.h"
#include "support/TV_BaseExc.h"

#include <CLI/CLI.hpp>

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// At most nine digits keep the value inside an int, so std::stoi and std::stoul in MakeTransport
// cannot overflow: "999999999" is a number, while a tenth digit makes the text a device path.
// Empty text is no number.
bool IsNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) {
        // The cast matters because isdigit is undefined for negative values, which the bytes of a
        // non-ASCII device path can be where char is signed.
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

void PrintLine(const std::string& text)
{
    // Carriage returns are dropped so that a message with CR LF line breaks does not send the
    // cursor back over its own text.
    std::string line;
    for (char c : text) {
        if (c != '\r') {
            line.push_back(c);
        }
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

/// Follows the call being dialled, as the dialling dialog does, writing its progress.
class DialWatch : public TapiListener
{
public:
    explicit DialWatch(std::string number) : m_number(std::move(number)) {}

    void OnDialTone() override { PrintLine("Obteniendo tono de marcado..."); }
    void OnDialing() override { PrintLine("Marcando " + m_number + " ..."); }
    // Setting `ended` is what stops the wait in MakeTransport; `reason` then becomes the error the
    // caller gets.
    void OnBusy() override
    {
        ended = true;
        reason = "La linea se encuentra ocupada";
    }
    void OnDisconnect(uint32_t mode) override
    {
        ended = true;
        reason = "No se pudo conectar: " + DisconnectModeText(mode);
    }
    void OnConnect(ModemLine* /*line*/) override
    {
        // `connected` is never reset, so a call that connects and then drops leaves both flags
        // set.
        connected = true;
        PrintLine("Conectado");
    }

    bool connected = false;
    bool ended = false;
    std::string reason;

private:
    std::string m_number;
};

} // namespace

void EnsureQtApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these have static storage like the application itself.
        static int argc = 1;
        static char name[] = "vtx73ctl";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

void AddTransportOptions(CLI::App& sub, TransportOptions& options)
{
    CLI::Option* port =
        sub.add_option(
               "--port", options.port,
               "Habla por este puerto serie: la ruta de un dispositivo, o un número de puerto (1 = el "
               "primero)")
            ->type_name("DISPOSITIVO");
    sub.add_option("--stop-bits", options.stopBits,
                   "Bits de parada del puerto serie (un reintento los alterna)")
        ->transform(OneOf({"1", "2"}));
    CLI::Option* modem = sub.add_option("--modem", options.modem,
                                        "Llama al controlador por el módem Hayes de este dispositivo serie")
                             ->type_name("DISPOSITIVO");
    CLI::Option* number =
        sub.add_option("--number", options.number, "El número de teléfono que marca el módem")
            ->type_name("NÚMERO");
    port->excludes(modem);
    // The two options need each other, so giving just one of them is refused at parsing and
    // MakeTransport can count on a number whenever there is a modem.
    modem->needs(number);
    number->needs(modem);
}

std::unique_ptr<Port> MakeTransport(const TransportOptions& options, std::string& error)
{
    // The application has to exist before the transport objects and the PumpUntil wait, which run
    // on its event loop.
    EnsureQtApplication();
    const auto showError = [](const std::string& message) { PrintLine(message); };
    if (!options.port.empty()) {
        // The text picks the constructor: "3" goes in as the integer 3, "/dev/ttyUSB0" as a path.
        std::unique_ptr<CComSerial> serial =
            IsNumber(options.port) ? std::make_unique<CComSerial>(std::stoi(options.port), options.stopBits)
                                   : std::make_unique<CComSerial>(options.port, options.stopBits);
        serial->SetErrorHandler(showError);
        return serial;
    }
    if (options.modem.empty()) {
        error = "no hay línea a un controlador";
        return nullptr;
    }
    Telephony& telephony = Telephony::Instance();
    std::unique_ptr<CComModem> modem;
    // A numbered line device belongs to the telephony layer, which is brought up here unless it
    // already is; a device path skips this step.
    if (IsNumber(options.modem)) {
        if (!telephony.IsUp()) {
            telephony.Init();
        }
        modem = std::make_unique<CComModem>(static_cast<uint32_t>(std::stoul(options.modem)), options.number);
    } else {
        modem = std::make_unique<CComModem>(options.modem, options.number);
    }
    modem->SetErrorHandler(showError);
    // The watch lives on the stack while Telephony is given its address, so the paths that return
    // after Register unregister it first.
    DialWatch watch(modem->Number());
    try {
        modem->Create();
        // Registration comes before Marcar so that no event of the dialling is missed, not even
        // one raised during the call itself.
        telephony.Register(&watch);
        modem->Marcar();
        // The modem reports the outcome itself; the bound is for one that never does.
        PumpUntil([&] { return watch.connected || watch.ended; }, telephony.Times().connectMs);
    } catch (const TV_BaseExc& e) {
        telephony.Unregister(&watch);
        error = e.Text();
        return nullptr;
    }
    telephony.Unregister(&watch);
    // The call may have dropped again by the time the wait ends, so having connected once is not
    // enough: the port must also be open now.
    if (watch.connected && modem->IsOpen()) {
        return modem;
    }
    // The reason is empty when neither OnBusy nor OnDisconnect came, as when connectMs runs out;
    // that is reported as no answer.
    error = !watch.reason.empty() ? watch.reason
                                  : "No se pudo conectar: " + DisconnectModeText(kDisconnectNoAnswer);
    return nullptr; // the modem hangs up as it goes
}
