#pragma once

#include <optional>

/// What a view offers the command routing. Every menu, toolbar and accelerator command goes first to the
/// active child frame's view; a view that implements this interface may take it (print, zoom, copy...).
/// A command the view does not take goes on to the main window's handler of the command table.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    /// Runs command `id` when this view handles it and answers true; false passes it on.
    virtual bool OnCommand(int id) = 0;
    /// Whether command `id` is enabled, when this view handles it; nothing passes the question on.
    virtual std::optional<bool> IsCommandEnabled(int /*id*/) const { return std::nullopt; }
    /// Whether command `id` shows a check mark, when this view decides it.
    virtual std::optional<bool> IsCommandChecked(int /*id*/) const { return std::nullopt; }
};
