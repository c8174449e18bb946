#pragma once

class ScriptedPlayer;

// The scripted player's moves after the verdict: it closes the staff roll as soon as it shows
// (the song stops and the epilogue goes on at once) and presses the completion summary's OK.
void addEndingMoves(ScriptedPlayer& player);
