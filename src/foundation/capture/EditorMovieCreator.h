#pragma once

#include "game.h"

// A development tool that records the game as numbered PNG files. It fixes the time step, so that every picture
// advances the game equally however long it takes to write.
class EditorMovieCreator : public Component {
public:
    // The first free number is added to it.
    std::string m_OutputFolder = "EditorMovieCreatorOutput_";
    int m_RecordFrameRate = 25;
    int m_HRes = 1920;
    int m_VRes = 1080;
    int m_SizeMultiplier = 1;
    // By the engine's frame number; -1 for no end.
    int m_FirstRecordFrame = 0;
    int m_LastRecordFrame = -1;
    bool m_DoRecording = false;
    bool m_RecordingPaused = false;
    // Number the pictures from 0, not by their frame.
    bool m_StartCaptureFileAtZero = false;
    bool m_CaptureFromTexture = false;
    Asset<Texture> m_CameraTexture;

    static void describe(Type<EditorMovieCreator>& type);

private:
    void onStart() override;
    void update() override;

    void chooseFolder();
    void capture(int frame);

    std::string m_RealFolder;
    int m_FirstCaptureFrame = -1;
    int m_CaptureFrame = 0;
};
