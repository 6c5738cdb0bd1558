#include <cmath>

#include "analysis/common/CalcStatus.h"
#include "analysis/common/WynikiObliczen.h"

namespace {

bool Finite(const TKlasaDrewna& K)
{
    for (double V :
         {K.fmk,      K.ft0k,    K.ft90k,   K.fc0k,    K.fc90k,   K.fvk,     K.E0mean, K.E005,
          K.E90mean,  K.Gmean,   K.qk,      K.qmean,   K.fm90k,   K.ftk,     K.fck,    K.fv90k,
          K.Em90mean, K.Em0mean, K.Et0mean, K.Ec0mean, K.Gm0mean, K.Gm90mean})
        if (!std::isfinite(V)) return false;
    return true;
}

} // namespace

bool AllFieldsFinite(const TWynikiObliczen& R)
{
    const double Scalars[] = {
        R.Area,
        R.InertiaY,
        R.InertiaZ,
        R.ModulusY,
        R.ModulusYNotched,
        R.ModulusZ,
        R.MassPerMetre,
        R.SectionDepth,
        R.OffsetA2,
        R.Fc0d,
        R.KcY,
        R.KcZ,
        R.SigmaC0d,
        R.SigmaC0dByKcY,
        R.SigmaC0dByKcZ,
        R.Km,
        R.Fc90d,
        R.Ft90d,
        R.Kvol,
        R.RatioShearTension90,
        R.RatioShearTyped,
        R.RatioTension90,
        R.FcAlphad,
        R.Kc90,
        R.SigmaT0d,
        R.Ft0d,
        R.SigmaMyd,
        R.SigmaMzd,
        R.FmYd,
        R.FmZd,
        R.RatioTorsionShear,
        R.RatioTorsion,
        R.RatioShearSquared,
        R.Bending2Axial,
        R.Bending2Z,
        R.Bending2Y,
        R.RatioBending2,
        R.Bending1Axial,
        R.Bending1Z,
        R.Bending1Y,
        R.RatioBending1,
        R.RatioTension0,
        R.TensionBendZ1,
        R.TensionBendY1,
        R.RatioTensionBending1,
        R.RatioTension0b,
        R.TensionBendZ2,
        R.TensionBendY2,
        R.RatioTensionBending2,
        R.CompressionTermY,
        R.CompressionBendZ1,
        R.CompressionBendY1,
        R.RatioCompressionBending1,
        R.CompressionTermZ,
        R.CompressionBendZ2,
        R.CompressionBendY2,
        R.RatioCompressionBending2,
        R.LambdaRelMY,
        R.KcritY,
        R.LambdaRelMZ,
        R.KcritZ,
        R.LambdaY,
        R.LambdaZ,
        R.LambdaYRatio,
        R.LambdaZRatio,
        R.DesignArea,
        R.ShearStress,
        R.TorsionStress,
        R.Fvd,
        R.Kv,
        R.BattenDeflection,
        R.BattenDeflectionLimit,
        R.BattenMy,
        R.BattenMz,
        R.SpanMoment,
        R.SpanStress,
        R.SpanFmd,
        R.SupportMoment,
        R.SupportFmd,
        R.SupportStress,
        R.SpanRatio,
        R.SupportRatio,
        R.DeflGov,
        R.DeflGovLimit,
        R.DeflSpanGov,
        R.DeflSpanGovLimit,
        R.DeflExtremeCantilever,
        R.DeflExtremeMiddle,
        R.DeflExtremeUpper,
        R.MySpan,
        R.MzSpan,
        R.MySupport,
        R.MzSupport,
        R.PurlinUz,
        R.PurlinUy,
        R.PurlinUfin,
        R.PurlinUnet,
        R.PurlinCantUz,
        R.PurlinCantUy,
        R.PurlinCantUfin,
        R.PurlinCantUnet,
        R.BeamVmax,
        R.BeamRmax,
        R.BeamSigmaC90,
        R.GoverningPartStress,
        R.GoverningPartStrength,
        R.GoverningPartRatio,
        R.SteelShareV,
        R.TimberShareV,
        R.SteelShareH,
        R.TimberShareH,
        R.ChannelMRx,
        R.ChannelMRy,
        R.ChannelRatioX,
        R.ChannelRatioY,
        R.FastenerRd,
        R.FastenerAnchorage,
        R.FastenerAnchorageMin,
    };
    for (double V : Scalars)
        if (!std::isfinite(V)) return false;
    for (const auto* Series : {&R.RafterEnvelopeMax, &R.RafterEnvelopeMin})
        for (const TEnvelopePair& P : *Series)
            if (!std::isfinite(P.M) || !std::isfinite(P.u)) return false;
    for (const auto* A : {&R.ReactionVMax, &R.ReactionVMin, &R.ReactionHMax, &R.ReactionHMin})
        for (double V : *A)
            if (!std::isfinite(V)) return false;
    return Finite(R.TimberClass) && Finite(R.TimberClass2);
}
