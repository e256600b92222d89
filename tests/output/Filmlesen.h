#pragma once
// Reads a video file back with libavformat and libavcodec: its frame count
// (every frame decoded), size, frame rate, container and codec, and the
// first and last frames as pictures.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <QImage>
#include <QString>

#include <cstring>
#include <string>

struct Filminhalt {
    bool gelesen = false;
    int bilder = 0;
    int breite = 0, hoehe = 0;
    double bildrate = 0;   // the stream's average frame rate
    double dauer = 0;      // seconds, from the last frame's time stamp + 1/bildrate
    std::string behaelter; // "mov,mp4,..." or "matroska,webm"
    std::string codec;     // "h264", "vp9"
    QImage erstes, letztes;
};

inline Filminhalt FilmLesen(const QString& datei)
{
    Filminhalt f;
    AVFormatContext* fmt = nullptr;
    const std::string name = datei.toStdString();
    if (avformat_open_input(&fmt, name.c_str(), nullptr, nullptr) < 0)
        return f;
    if (avformat_find_stream_info(fmt, nullptr) < 0) {
        avformat_close_input(&fmt);
        return f;
    }
    const int s = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s < 0) {
        avformat_close_input(&fmt);
        return f;
    }
    AVStream* strom = fmt->streams[s];
    const AVCodec* dec = avcodec_find_decoder(strom->codecpar->codec_id);
    AVCodecContext* c = avcodec_alloc_context3(dec);
    avcodec_parameters_to_context(c, strom->codecpar);
    avcodec_open2(c, dec, nullptr);
    f.behaelter = fmt->iformat->name;
    f.codec = avcodec_get_name(strom->codecpar->codec_id);
    f.breite = strom->codecpar->width;
    f.hoehe = strom->codecpar->height;
    f.bildrate = av_q2d(strom->avg_frame_rate);
    if (f.bildrate <= 0)
        f.bildrate = av_q2d(strom->r_frame_rate);
    AVPacket* p = av_packet_alloc();
    AVFrame* b = av_frame_alloc();
    int64_t letzterPts = 0;
    auto bildNehmen = [&] {
        ++f.bilder;
        letzterPts = std::max<int64_t>(letzterPts, b->best_effort_timestamp);
        QImage q(b->width, b->height, QImage::Format_RGB32);
        SwsContext* sws = sws_getContext(b->width, b->height, static_cast<AVPixelFormat>(b->format), b->width,
                                         b->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        // swscale writes whole aligned rows: into an aligned buffer first.
        uint8_t* ziel[4] = {};
        int zeile[4] = {};
        av_image_alloc(ziel, zeile, b->width, b->height, AV_PIX_FMT_BGRA, 64);
        sws_scale(sws, b->data, b->linesize, 0, b->height, ziel, zeile);
        for (int y = 0; y < b->height; ++y)
            std::memcpy(q.scanLine(y), ziel[0] + static_cast<size_t>(y) * zeile[0], static_cast<size_t>(b->width) * 4);
        av_freep(&ziel[0]);
        sws_freeContext(sws);
        if (f.erstes.isNull())
            f.erstes = q;
        f.letztes = q;
    };
    while (av_read_frame(fmt, p) >= 0) {
        if (p->stream_index == s && avcodec_send_packet(c, p) >= 0)
            while (avcodec_receive_frame(c, b) >= 0)
                bildNehmen();
        av_packet_unref(p);
    }
    avcodec_send_packet(c, nullptr);
    while (avcodec_receive_frame(c, b) >= 0)
        bildNehmen();
    if (f.bildrate > 0)
        f.dauer = letzterPts * av_q2d(strom->time_base) + 1.0 / f.bildrate;
    f.gelesen = true;
    av_frame_free(&b);
    av_packet_free(&p);
    avcodec_free_context(&c);
    avformat_close_input(&fmt);
    return f;
}
