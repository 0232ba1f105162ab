#include "foundation/capture/EditorMovieCreator.h"

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace {

constexpr int idleFrameRate = 10;

const Registered<EditorMovieCreator> registered;

} // namespace

void EditorMovieCreator::describe(Type<EditorMovieCreator>& type)
{
    // A tool for recording films, not part of the game.
    type.unplaced(Unplaced::development);
    type.field("m_OutputFolder", &EditorMovieCreator::m_OutputFolder)
        .field("m_RecordFrameRate", &EditorMovieCreator::m_RecordFrameRate)
        .field("m_HRes", &EditorMovieCreator::m_HRes)
        .field("m_VRes", &EditorMovieCreator::m_VRes)
        .field("m_SizeMultiplier", &EditorMovieCreator::m_SizeMultiplier)
        .field("m_FirstRecordFrame", &EditorMovieCreator::m_FirstRecordFrame)
        .field("m_LastRecordFrame", &EditorMovieCreator::m_LastRecordFrame)
        .field("m_DoRecording", &EditorMovieCreator::m_DoRecording)
        .field("m_RecordingPaused", &EditorMovieCreator::m_RecordingPaused)
        .field("m_StartCaptureFileAtZero", &EditorMovieCreator::m_StartCaptureFileAtZero)
        .field("m_CaptureFromTexture", &EditorMovieCreator::m_CaptureFromTexture)
        .field("m_CameraTexture", &EditorMovieCreator::m_CameraTexture)
        .state("m_FirstCaptureFrame", &EditorMovieCreator::m_FirstCaptureFrame);
}

void EditorMovieCreator::onStart()
{
    if (!m_DoRecording)
        return;
    Application::setCaptureFrameRate(m_RecordFrameRate);
    chooseFolder();
    Screen::setFullScreen(false);
    Screen::resize(m_HRes, m_VRes);
}

void EditorMovieCreator::update()
{
    const bool recording = m_DoRecording && !m_RecordingPaused;
    Application::setCaptureFrameRate(recording ? m_RecordFrameRate : idleFrameRate);
    const auto frame = static_cast<int>(Time::frame());
    if (recording && frame >= m_FirstRecordFrame && (m_LastRecordFrame == -1 || frame <= m_LastRecordFrame))
        capture(frame);
}

void EditorMovieCreator::chooseFolder()
{
    for (int number = 1; m_RealFolder.empty() || std::filesystem::exists(m_RealFolder); ++number)
        m_RealFolder = m_OutputFolder + std::to_string(number);
    std::filesystem::create_directories(m_RealFolder);
}

void EditorMovieCreator::capture(int frame)
{
    // Recording may have been switched on after the first run.
    if (m_RealFolder.empty())
        chooseFolder();
    if (m_FirstCaptureFrame < 0)
        m_FirstCaptureFrame = frame;
    const std::string file =
        fmt::format("{}/shot_{:04}.png", m_RealFolder, m_StartCaptureFileAtZero ? m_CaptureFrame : frame);
    ++m_CaptureFrame;
    const bool fromTexture = m_CaptureFromTexture && m_CameraTexture;
    if (!(fromTexture ? Texture::readTarget(m_CameraTexture) : Picture::ofScreen(m_SizeMultiplier)).save(file))
        Log::error("Cannot write the picture [{}].", file);
}
