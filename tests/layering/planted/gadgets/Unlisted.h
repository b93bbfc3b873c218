#pragma once

// Planted: a folder that the layering file does not name.
