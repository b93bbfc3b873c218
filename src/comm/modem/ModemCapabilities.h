#pragma once

/// The dial modifiers a modem line understands, and whether it can dial a number in parts. A Hayes modem
/// understands them all; a line that lacks one has the number dialled in parts around that character.
struct ModemCapabilities
{
    bool dialBilling = true;  ///< '$': wait for the billing tone
    bool dialDialTone = true; ///< 'W', 'w': wait for a dial tone
    bool dialQuiet = true;    ///< '@': wait for quiet answer
    bool partialDial = true;  ///< a dial command may end in ';' and be continued by another

    bool operator==(const ModemCapabilities&) const = default;
};
